// Linked with every object of one layer's library and the layers below it, and nothing
// above: it builds only while no file of that layer calls up into a higher one.
int main() { return 0; }

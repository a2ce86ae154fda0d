#include <cstdio>

int main() {
    std::puts("korvanta");
    return 0;
}

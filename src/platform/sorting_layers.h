#pragma once

#include <string_view>

namespace korvanta {

// The drawing layers of the game, back to front:
//   "Default", "Board", "Road", "GunPackage", "Gun", "Enemy", "Bullet", "Effect", "UI".
// Within a layer, a higher order in layer draws later; ties keep scene order.
class SortingLayers {
public:
    // The position of a named layer (0 = furthest back); an unknown name is logged once per
    // name and draws as "Default".
    static int Order(std::string_view name);
    static bool IsKnown(std::string_view name);

    static void ResetForTests();
};

// Where a renderer sits in the drawing order of a frame.
struct SortKey {
    int layer = 0;       // SortingLayers::Order
    int orderInLayer = 0;
    int sequence = 0;    // scene order, breaks ties

    friend bool operator<(const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.orderInLayer != b.orderInLayer) return a.orderInLayer < b.orderInLayer;
        return a.sequence < b.sequence;
    }
};

}  // namespace korvanta

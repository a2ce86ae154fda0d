/*
 * Maps layer names to numbers and back through one fixed table, and builds masks from names.
 */
#include "platform/layer_mask.h"

#include <array>
#include <string>

#include "platform/log.h"

namespace korvanta {

namespace {

// A layer's number is its position here, so Default is 0 and Board is 1; inserting or reordering
// names renumbers the layers.
constexpr std::array<std::string_view, 10> kLayerNames{
    "Default", "Board", "Gun", "Enemy", "Bullet", "UI", "Wall", "Recycle", "BigGun", "Effect",
};

}  // namespace

std::optional<int> LayerMask::NameToLayer(std::string_view name) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string_view LayerMask::LayerToName(int layer) {
    // A number outside 0 to 9 gives an empty view.
    if (layer < 0 || static_cast<std::size_t>(layer) >= kLayerNames.size()) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const std::optional<int> layer = NameToLayer(name);
        // An unknown name is logged and left out, while the other names still count.
        if (!layer) {
            Log::Warn("Unknown physics layer \"" + std::string(name) + "\"");
            continue;
        }
        mask = mask | OfLayer(*layer);
    }
    return mask;
}

}  // namespace korvanta

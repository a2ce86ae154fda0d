#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace korvanta {

// Physics layers: every object sits on one layer (a number 0..31); queries and ray casts take
// a mask of layers. The named layers of the game are a fixed table:
//   0 "Default", 1 "Board", 2 "Gun", 3 "Enemy", 4 "Bullet", 5 "UI", 6 "Wall", 7 "Recycle",
//   8 "BigGun", 9 "Effect".
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    static constexpr LayerMask OfLayer(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
    }

    // The number of a named layer; nothing for a name that is not in the table.
    static std::optional<int> NameToLayer(std::string_view name);
    // The name of a layer number; "" for a number without a name.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; a name not in the table adds nothing (and is logged once
    // per call with the offending name).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (m_Bits & (1u << layer)) != 0;
    }
    constexpr std::uint32_t Bits() const { return m_Bits; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(m_Bits | other.m_Bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t m_Bits = 0;
};

}  // namespace korvanta

/*
 * Stores keys in a table kept at most half full, so a probe always meets the key or an empty slot.
 */
#include "platform/pair_key_set.h"

#include <algorithm>

namespace korvanta {

void PairKeySet::Clear() {
    if (m_Size == 0) return;
    std::fill(m_Slots.begin(), m_Slots.end(), 0);
    m_Size = 0;
}

std::size_t PairKeySet::Slot(std::uint64_t key) const {
    // Mixes both halves of the key so that neighbouring pairs spread over the table.
    std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t slot = static_cast<std::size_t>(h) & mask;
    while (m_Slots[slot] != 0 && m_Slots[slot] != key) slot = (slot + 1) & mask;
    return slot;
}

void PairKeySet::Insert(std::uint64_t key) {
    // With 64 slots, the 33rd key doubles the table first. An empty table also grows here, before
    // Slot needs a mask.
    if (static_cast<std::size_t>(m_Size + 1) * 2 > m_Slots.size()) Grow();
    std::uint64_t& slot = m_Slots[Slot(key)];
    if (slot == key) return;
    slot = key;
    ++m_Size;
}

bool PairKeySet::Contains(std::uint64_t key) const {
    return key != 0 && !m_Slots.empty() && m_Slots[Slot(key)] == key;
}

void PairKeySet::Grow() {
    std::vector<std::uint64_t> old(std::max<std::size_t>(64, m_Slots.size() * 2), 0);
    old.swap(m_Slots);
    for (const std::uint64_t key : old) {
        // The mask has changed, so each key needs a new slot.
        if (key != 0) m_Slots[Slot(key)] = key;
    }
}

}  // namespace korvanta

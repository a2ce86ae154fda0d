#pragma once

#include <cstdint>
#include <vector>

namespace korvanta {

// A set of non-zero 64-bit keys in one flat table (open addressing, linear probing). Clearing
// keeps the table, so a set refilled every frame allocates only while it grows.
class PairKeySet {
public:
    void Clear();
    void Insert(std::uint64_t key);
    bool Contains(std::uint64_t key) const;
    int Size() const { return m_Size; }

private:
    std::size_t Slot(std::uint64_t key) const;
    void Grow();

    std::vector<std::uint64_t> m_Slots;  // 0: empty; the size is a power of two
    int m_Size = 0;
};

}  // namespace korvanta

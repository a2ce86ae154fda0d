#pragma once

#include <limits>
#include <vector>

#include "foundation/chance_value.h"
#include "platform/random.h"

namespace korvanta {

// A weighted random picker: a value is drawn with a probability proportional to its
// integer weight, from the game's shared random generator. Values are compared with ==
// (pointers by identity). total is always the sum of the weights.
template <class T>
class ChanceTable {
public:
    std::vector<ChanceValue<T>> table;
    int total = 0;

    // Appends an entry; a weight of 0 or below, or one that would carry the total past the
    // largest int, is ignored.
    void AddItem(T id, int chance) {
        if (chance <= 0 || chance > std::numeric_limits<int>::max() - total) return;
        table.emplace_back(id, chance);
        total += chance;
    }

    // The value whose weight range holds no: entry k covers the numbers from the sum of the
    // weights before it to that sum plus its weight, minus one. A negative no gives the
    // first entry; no >= total (or an empty table) the type's default value.
    T GetItem(int no) const {
        long long sum = 0;
        for (const ChanceValue<T>& entry : table) {
            sum += entry.chance;
            if (no < sum) return entry.id;
        }
        return T{};
    }

    T GetRandomItem() const { return GetItem(Random::Shared().Range(0, total)); }

    void ClearTable() {
        table.clear();
        total = 0;
    }

    // Removes every entry whose value equals item.
    void RemoveItem(const T& item) {
        std::erase_if(table, [&item](const ChanceValue<T>& entry) { return entry.id == item; });
        total = 0;
        for (const ChanceValue<T>& entry : table) total += entry.chance;
    }

    // This table becomes a copy of otherTbl.
    void CopyTable(const ChanceTable& otherTbl) {
        if (&otherTbl == this) return;
        ClearTable();
        for (const ChanceValue<T>& entry : otherTbl.table) AddItem(entry.id, entry.chance);
    }
};

}  // namespace korvanta

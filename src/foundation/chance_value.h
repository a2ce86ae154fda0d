#pragma once

namespace korvanta {

// One entry of a ChanceTable: a value and its weight.
template <class T>
struct ChanceValue {
    int chance = 0;
    T id{};

    ChanceValue(T id_, int chance_) : chance(chance_), id(id_) {}
};

}  // namespace korvanta

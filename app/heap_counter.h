#pragma once

#include <cstdint>

namespace korvanta {

// Counts the heap allocations of the whole process (every global operator new), so a run
// can tell how many its frames make (--frame-stats).
class HeapCounter {
public:
    static std::uint64_t Allocations();
};

}  // namespace korvanta

#pragma once

namespace korvanta {

// The memory this process holds, as the system counts it.
class ProcessMemory {
public:
    // The resident set in KiB; 0 when the system does not tell.
    static long ResidentKiB();
};

}  // namespace korvanta

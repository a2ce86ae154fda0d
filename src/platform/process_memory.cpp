#include "platform/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace korvanta {

long ProcessMemory::ResidentKiB() {
    // /proc/self/statm: total and resident pages, then more figures.
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return 0;
    const long pageBytes = sysconf(_SC_PAGESIZE);
    return pageBytes > 0 ? residentPages * (pageBytes / 1024) : 0;
}

}  // namespace korvanta

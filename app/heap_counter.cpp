/*
 * Replaces the global allocation functions with versions that add one to a process-wide counter
 * and then use malloc and free. HeapCounter::Allocations reads that counter, so a caller measures
 * a stretch of work by subtracting two readings.
 */
#include "heap_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough, since the number guards no other data.
std::atomic<std::uint64_t> g_Allocations{0};

void* Allocate(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, which operator new must not do for a successful request,
    // so one byte is asked for.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t korvanta::HeapCounter::Allocations() { return g_Allocations.load(std::memory_order_relaxed); }

// The replaced allocation functions: the plain and array forms, with and without nothrow;
// the aligned forms keep the library's own.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Each delete form must use free, because the blocks come from malloc above.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

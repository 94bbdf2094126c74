/*
 * Replaces the global operator new and delete so that tests can ask about past frees. Each delete
 * of a non-null block stores its address in a ring indexed by the running count `frees`. A test
 * takes that count as a mark, runs the routine, then has FreedSince search the ring backwards to
 * the mark.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
// The most recent frees, by sequence number; the hooks must not allocate.
constexpr long Remembered = 1 << 14;
const void* freed[Remembered];
long frees = 0;
}  // namespace

long FreesSoFar() { return frees; }

bool FreedSince(long mark, const void* block) {
    // Stops at the mark or after 16384 entries, where older addresses have been overwritten; a
    // free that far back gives false.
    for (long i = frees - 1; i >= mark && i >= frees - Remembered; --i) {
        if (freed[i % Remembered] == block) return true;
    }
    return false;
}

void* operator new(std::size_t size) {
    // malloc(0) may return null, which the next line would take for a lack of memory.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    freed[frees % Remembered] = p;
    ++frees;
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

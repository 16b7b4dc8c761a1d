#include "engine/base/pages.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20U;

/// Only advice: a system without huge pages goes on as before.
void askForHugePages(void* start, std::size_t bytes) {
    if (std::align(kHugePage, kHugePage, start, bytes) != nullptr) ::madvise(start, bytes, MADV_HUGEPAGE);
}

}  // namespace

void PageReleaser::operator()(std::uint8_t* start) const {
    ::munmap(start, bytes);
}

Pages allocatePages(std::size_t bytes) {
    void* start = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return nullptr;
    askForHugePages(start, bytes);
    return {static_cast<std::uint8_t*>(start), {bytes}};
}

void growHeapByHugePages() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Addresses only: none of it is resident before it is used.
    constexpr int kRoom = 256 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kRoom);
    const std::unique_ptr<void, decltype(&std::free)> room(std::malloc(kRoom), std::free);
    if (room) askForHugePages(room.get(), kRoom);
#endif
}

void releaseFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine

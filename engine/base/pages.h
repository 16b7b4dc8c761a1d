#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// The first touch of a page of memory costs more than decoding the pixels that go into it, above all in a virtual
// machine. Huge pages are touched 512 times less often, and most systems give them only to those who ask.

struct PageReleaser {
    std::size_t bytes = 0;
    void operator()(std::uint8_t* start) const;
};

/// Memory straight from the system, to which it returns as soon as it is dropped.
using Pages = std::unique_ptr<std::uint8_t, PageReleaser>;

/// Null when the system has none to give.
[[nodiscard]] Pages allocatePages(std::size_t bytes);

/// Makes the main thread's heap, where a software driver keeps its textures, grow by huge pages and keep what is freed.
void growHeapByHugePages();

/// Gives the system back what that heap has kept.
void releaseFreeHeap();

}  // namespace engine

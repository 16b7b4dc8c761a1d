/*
 * Collects quads into runs of one draw state and reorders the runs, so that a flush takes fewer
 * draw calls while overlapping runs keep their painting order. `startRun` has to come before the
 * first `add`, also after a flush or discard, because `add` extends the latest run. During a flush
 * `waiting` points into `runs`, and the runs refer to `quads` by index, so neither list may change
 * until the drawing is over.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {

void Batcher::startRun(DrawState state, const Bounds& bounds) {
    runs.push_back({.state = std::move(state), .bounds = bounds, .first = quads.size()});
}

void Batcher::add(const Quad& quad, const Bounds& bounds, DrawNeeds needs) {
    quads.push_back(quad);
    Run& run = runs.back();
    ++run.count;
    run.needs.include(needs);
    run.bounds = {std::min(run.bounds.left, bounds.left), std::min(run.bounds.bottom, bounds.bottom),
                  std::max(run.bounds.right, bounds.right), std::max(run.bounds.top, bounds.top)};
}

int Batcher::flush(RenderBackend& backend) {
    sortByDepth();
    announcePictures(backend);
    int drawCalls = 0;
    for (; !waiting.empty(); ++drawCalls) drawNextBatch(backend);
    discard();
    return drawCalls;
}

int Batcher::discard() {
    const auto count = static_cast<int>(quads.size());
    quads.clear();
    runs.clear();
    return count;
}

/// A run is never shallower than an earlier one that it overlaps, so this order paints the same picture.
void Batcher::sortByDepth() {
    for (Run& run : runs) {
        for (const Run* earlier : waiting) {
            if (earlier->depth < run.depth || !earlier->bounds.overlaps(run.bounds)) continue;
            // If a portrait lies on a frame, the frame has depth 0 and the portrait 1; another
            // frame on top of that portrait gets 2, while one that touches nothing stays at 0 and
            // can join the first. Equal states share a depth, as the sort then falls back on
            // `first`.
            run.depth = earlier->depth + (earlier->state == run.state ? 0 : 1);
        }
        waiting.push_back(&run);
    }
    std::ranges::sort(waiting, {}, [](const Run* run) { return std::tie(run->depth, run->first); });
}

void Batcher::announcePictures(RenderBackend& backend) {
    pictures.clear();
    for (const Run* run : waiting) {
        if (run->state.picture) pictures.push_back({run->state.picture.get(), run->needs.mipmaps});
    }
    backend.prepare(pictures);
}

/// Draws the first waiting run, and with it each later one of its state that has nothing undrawn beneath it.
void Batcher::drawNextBatch(RenderBackend& backend) {
    // Refers into `runs`, so it outlasts the swap of `waiting` below.
    const DrawState& state = waiting.front()->state;
    DrawNeeds needs;
    batch.clear();
    passedOver.clear();
    for (const Run* run : waiting) {
        const auto liesBeneath = [run](const Run* other) { return other->bounds.overlaps(run->bounds); };
        // The first run is taken unconditionally, so each call shortens `waiting` and the flush
        // comes to an end.
        if (run != waiting.front() && (run->state != state || std::ranges::any_of(passedOver, liesBeneath))) {
            passedOver.push_back(run);
            continue;
        }
        const auto own = std::span(quads).subspan(run->first, run->count);
        batch.insert(batch.end(), own.begin(), own.end());
        needs.include(run->needs);
    }
    waiting.swap(passedOver);
    backend.draw(state, needs, batch);
}

}  // namespace engine

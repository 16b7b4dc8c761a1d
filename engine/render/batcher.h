#pragma once

#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

/// An upright box by its edges, which is quicker to grow and compare than a Rect.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    [[nodiscard]] bool overlaps(const Bounds& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

/// Groups quads into draw calls.
///
/// Consecutive quads of one state form a run. A scene seldom has long runs (a card is a frame, a portrait and a
/// name, over and over), but runs that do not overlap may be drawn in any order: all the frames, then the portraits,
/// then all the names. That needs one texture a call, whereas a shader that picks among several textures makes a
/// software driver sample them all.
class Batcher {
public:
    /// The state of the latest run; null when nothing waits.
    [[nodiscard]] const DrawState* currentState() const { return runs.empty() ? nullptr : &runs.back().state; }
    /// Ordering runs costs the square of their number, so there is a limit to them as well as to quads.
    [[nodiscard]] bool isFull() const { return quads.size() >= RenderBackend::kMaxQuads || runs.size() >= kMaxRuns; }

    /// `bounds` are those of the quad that comes next.
    void startRun(DrawState state, const Bounds& bounds);
    /// Adds to the latest run.
    void add(const Quad& quad, const Bounds& bounds, DrawNeeds needs);
    /// Draws and forgets all that waits. Returns the number of draw calls.
    int flush(RenderBackend& backend);
    /// Forgets all that waits. Returns the number of quads.
    int discard();

private:
    static constexpr std::size_t kMaxRuns = 512;

    struct Run {
        DrawState state;
        Bounds bounds;
        std::size_t first = 0;
        std::size_t count = 0;
        DrawNeeds needs{};
        /// How many changes of state lie beneath this run.
        int depth = 0;
    };

    void sortByDepth();
    void announcePictures(RenderBackend& backend);
    void drawNextBatch(RenderBackend& backend);

    std::vector<Quad> quads;
    std::vector<Run> runs;
    // Working lists of `flush`, kept so that a frame allocates nothing.
    std::vector<const Run*> waiting;
    std::vector<const Run*> passedOver;
    std::vector<PictureUse> pictures;
    std::vector<Quad> batch;
};

}  // namespace engine

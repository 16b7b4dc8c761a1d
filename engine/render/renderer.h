#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"

namespace engine {

class Batcher;
class Node;
class Picture;
class RenderBackend;

/// What a quad is filled with.
struct Paint {
    /// Null gives a plain colour.
    const Picture* picture = nullptr;
    Color color{};
    int opacity = kOpaque;
    Blend blend = Blend::Normal;
    /// The file of a fragment shader; empty for the built-in one.
    std::string_view shader{};
};

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    /// Quads that were dropped because they lay outside the frame or the clip, or behind a backdrop.
    int culledQuads = 0;
};

/// A quad as it is drawn, for a test that looks at what a frame shows without a surface.
struct DrawnQuad {
    /// The node whose `draw` drew it.
    const Node* node = nullptr;
    /// In the frame: the corner where the source's lower left lands, and the two edges from it.
    Vec2 corner;
    Vec2 across;
    Vec2 up;
    /// In shares of the picture from its top-left corner.
    Rect source;
    /// Null for a plain colour.
    const Picture* picture = nullptr;
    int opacity = kOpaque;
    Blend blend = Blend::Normal;
    Rect clip;
};

/// Told of every quad that is not culled, in the order drawn.
using QuadWatcher = std::function<void(const DrawnQuad&)>;

/// Collects the quads of one frame and hands them to a backend in as few draw calls as give the same picture.
///
/// Whoever owns the surface calls `beginFrame`, `Engine::draw` and `endFrame`.
class Renderer {
public:
    /// Culls and batches but draws nothing: for counting draw calls and for timing the engine without a driver.
    Renderer();
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer();

    /// The frame is scaled to fit a surface of that many pixels, with black bars where the shapes differ.
    void beginFrame(Size frame, Size surface);
    void beginFrame(Size frame) { beginFrame(frame, frame); }
    void endFrame();

    /// Fills `area` with `source`, which is in shares of the picture from its top-left corner. A source of negative
    /// width or height mirrors the picture.
    void drawQuad(const Transform& toWorld, const Rect& area, const Paint& paint, const Rect& source = {0, 0, 1, 1});

    /// Which node's `draw` the coming quads belong to.
    void nowDrawing(const Node* node) { drawing = node; }
    /// Empty: none. Only a test installs one, so that a frame costs nothing more without it.
    void watchQuads(QuadWatcher watcher) { quadWatcher = std::move(watcher); }

    /// Until the matching `popClip`, draws only where this rectangle of the frame and all earlier clips overlap.
    void pushClip(const Rect& world);
    void popClip();

    /// Pixels of the surface to one unit of the frame.
    [[nodiscard]] float pixelsPerUnit() const { return density.x; }
    /// The nearest point of the frame that lies on a corner of a pixel.
    [[nodiscard]] Vec2 snapToPixel(Vec2 world) const;
    /// Of the latest frame.
    [[nodiscard]] const RenderStats& stats() const { return frameStats; }

private:
    void flush();

    std::unique_ptr<RenderBackend> backend;
    std::unique_ptr<Batcher> batcher;
    std::vector<Rect> clips;
    /// Rounding the frame to whole pixels makes the two axes differ slightly.
    Vec2 density{1, 1};
    RenderStats frameStats;
    const Node* drawing = nullptr;
    QuadWatcher quadWatcher;
};

/// Where a frame lies on a surface, in whole pixels, when it is centred and made as large as fits.
[[nodiscard]] Rect letterbox(Size frame, Size surface);

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/blend.h"

namespace engine {

class Picture;

struct Vertex {
    /// In units of the frame.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied RGBA.
    std::array<std::uint8_t, 4> tint;
};

/// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

/// What quads must have in common to share a draw call.
struct DrawState {
    std::shared_ptr<const Picture> picture;
    Blend blend = Blend::Normal;
    Rect clip;
    std::string shader;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// Work that a draw call can skip unless one of its quads asks for it. A software driver pays for each by the pixel.
struct DrawNeeds {
    bool tint = false;
    bool mipmaps = false;

    void include(DrawNeeds other) {
        tint = tint || other.tint;
        mipmaps = mipmaps || other.mipmaps;
    }
};

/// A picture that the calls of `draw` that come next will use, and whether any of them wants its mipmaps.
struct PictureUse {
    const Picture* picture = nullptr;
    bool mipmaps = false;
};

/// Turns batches into pixels. This base class draws nothing.
class RenderBackend {
public:
    /// The most that one call of `draw` is given.
    static constexpr std::size_t kMaxQuads = 16384;

    virtual ~RenderBackend() = default;

    /// Clears the surface; the frame is shown in `viewport`, which is in pixels.
    virtual void beginFrame(Size /*frame*/, const Rect& /*viewport*/) {}
    /// Names, in order and perhaps more than once, the pictures of the calls of `draw` that come next.
    virtual void prepare(std::span<const PictureUse> /*pictures*/) {}
    virtual void draw(const DrawState& /*state*/, DrawNeeds /*needs*/, std::span<const Quad> /*quads*/) {}
    virtual void endFrame() {}
};

}  // namespace engine

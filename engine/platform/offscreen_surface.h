#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

class Engine;
class GlContext;

/// Draws real pixels with no display. Opening one loads the driver, so a test makes it only when it wants a picture.
class OffscreenSurface {
public:
    /// The size is in pixels; a frame of another size is letterboxed. Throws StartupError without OpenGL ES 2.
    explicit OffscreenSurface(Size size);
    ~OffscreenSurface();

    /// Draws the engine's scene as it stands.
    [[nodiscard]] Image capture(Engine& engine);
    /// Of the latest capture.
    [[nodiscard]] const RenderStats& stats() const;

private:
    std::unique_ptr<GlContext> context;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace engine

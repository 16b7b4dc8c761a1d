/*
 * Renders a scene into a hidden window through the same `Renderer` and `GlBackend` as a visible
 * one, then reads the pixels back as an image without swapping.
 */
#include "engine/platform/offscreen_surface.h"

#include <GLES2/gl2.h>

#include "engine/engine.h"
#include "engine/platform/gl_context.h"
#include "engine/render/gl_backend.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Image readPixels(Size size) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), 1, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * image.height);
    // The driver counts rows from the bottom.
    for (int row = 0; row < image.height; ++row) {
        // In an image 10 rows high, row 0 comes from the driver's row 9, so the top row ends up
        // first.
        glReadPixels(0, image.height - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.rgba[row * rowBytes]);
    }
    return image;
}

}  // namespace

OffscreenSurface::OffscreenSurface(Size size)
    : context(std::make_unique<GlContext>(GlContext::Kind::Offscreen, "", size)),
      renderer(std::make_unique<Renderer>(std::make_unique<GlBackend>())) {}

OffscreenSurface::~OffscreenSurface() {
    // The renderer is destroyed after this body and before the context, and must delete its
    // objects in the context they belong to.
    context->makeCurrent();
}

Image OffscreenSurface::capture(Engine& engine) {
    context->makeCurrent();
    renderer->beginFrame(frameSize(), context->sizeInPixels());
    engine.draw(*renderer);
    renderer->endFrame();
    return readPixels(context->sizeInPixels());
}

const RenderStats& OffscreenSurface::stats() const {
    return renderer->stats();
}

}  // namespace engine

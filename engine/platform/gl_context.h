#pragma once

#include <string>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace engine {

/// An SDL window with an OpenGL ES 2 context, on the desktop or with no display at all.
class GlContext {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };

    /// Throws StartupError when there is no display or no OpenGL ES 2.
    GlContext(Kind kind, const std::string& title, Size size);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    void makeCurrent();
    /// Shows what was drawn.
    void swap();
    [[nodiscard]] Size sizeInPixels() const;
    /// The size in the coordinates of mouse events, which on a dense display are coarser than pixels.
    [[nodiscard]] Size sizeInPoints() const;

private:
    void close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
};

}  // namespace engine

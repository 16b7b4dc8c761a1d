#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

class Application;
class Engine;

struct WindowOptions {
    std::string title;
    /// The size of the frame. The window opens at that size; at any other it shows the frame scaled and letterboxed.
    Size frameSize;
    bool fullscreen = false;
    /// Whether a frame waits for the display. Benchmarks turn it off.
    bool vsync = true;
};

/// The desktop window and the loop that drives an engine in it.
class Window {
public:
    /// Throws StartupError when there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Needs a running engine, through which the picture is found.
    void setIcon(std::string_view path);

    /// Feeds input, steps and draws until the close box, SIGINT or SIGTERM. The caller has launched the application;
    /// minimising and restoring the window are its background and foreground.
    void run(Engine& engine, Application& application);

    /// Draws one frame and shows it, for a caller with a loop of its own.
    void present(Engine& engine);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

#pragma once

#include "engine/base/geometry.h"

union SDL_Event;

namespace engine {

class Application;
class GlContext;
class Input;

/// Turns the desktop's events into a phone's: the left button is the finger, Escape is Back, and a minimised window
/// is in the background.
class EventPump {
public:
    EventPump(const GlContext& context, Input& input, Application& application)
        : window(context), receiver(input), game(application) {}

    /// Handles all that has arrived.
    void pump();
    [[nodiscard]] bool isClosed() const { return closed; }
    [[nodiscard]] bool isInBackground() const { return inBackground; }

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void setBackground(bool background);
    [[nodiscard]] Vec2 toFrame(int x, int y) const;

    const GlContext& window;
    Input& receiver;
    Application& game;
    bool closed = false;
    bool inBackground = false;
};

}  // namespace engine

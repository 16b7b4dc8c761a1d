/*
 * Drains SDL's queue and passes it on as touches, wheel turns, text and keys to the input
 * receiver, and as background changes to the application. Mouse positions go through `toFrame`,
 * which undoes the letterboxing, so the receiver works in frame coordinates. Window events reach
 * `setBackground`, which reduces repeated notices to single transitions. A close request is merely
 * recorded, for the loop that calls `pump` to read.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

void EventPump::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 at = toFrame(event.button.x, event.button.y);
            // Panels wait outside the frame, where a click on the black bars would reach them.
            const Rect frame{0, 0, frameSize().width, frameSize().height};
            if (event.button.button == SDL_BUTTON_LEFT && frame.contains(at)) receiver.touchDown(at);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // Unlike a press, a release is passed on wherever it lands, so a drag that ends on the
            // black bars still ends its touch.
            if (event.button.button == SDL_BUTTON_LEFT) receiver.touchUp(toFrame(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: receiver.touchMove(toFrame(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            // Both axes fold into one amount, in which right counts like down: preciseY 0 and
            // preciseX 1 give -1.
            receiver.wheel(toFrame(event.wheel.mouseX, event.wheel.mouseY),
                           event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_TEXTINPUT: receiver.text(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) receiver.key(Key::Backspace);
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) receiver.key(Key::Enter);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) receiver.key(Key::Back);
            break;
        default: break;
    }
}

void EventPump::handleWindowEvent(int kind) {
    switch (kind) {
        // Without focus the release may never arrive, so the touch is cancelled rather than left
        // held.
        case SDL_WINDOWEVENT_FOCUS_LOST: receiver.touchCancel(); break;
        case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setBackground(false); break;
        default: break;
    }
}

void EventPump::setBackground(bool background) {
    // Several events can report one change, and the one for a window shown at launch finds the
    // flag already false, so the application hears nothing of it.
    if (background == inBackground) return;
    inBackground = background;
    if (background) {
        receiver.touchCancel();
        game.enterBackground();
    } else {
        game.enterForeground();
    }
}

Vec2 EventPump::toFrame(int x, int y) const {
    const Size frame = frameSize();
    const Size surface = window.sizeInPoints();
    const Rect shown = letterbox(frame, surface);
    // SDL counts y downwards and the frame upwards. If a 100 by 200 frame is shown 200 by 400 at
    // (100, 0) of a 400 by 400 surface, a click at (200, 100) becomes (200, 300) here, and (100,
    // 300) * 0.5 = (50, 150) in the frame.
    const Vec2 onSurface{static_cast<float>(x), surface.height - static_cast<float>(y)};
    return (onSurface - shown.origin()) * (frame.width / shown.width);
}

}  // namespace engine

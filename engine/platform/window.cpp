/*
 * Runs an engine in a desktop window: each pass pumps events, steps the scene by the time that has
 * passed, draws, shows the frame and sleeps until the next is due. `State` declares the context
 * before the renderer, because members are built in that order and the backend needs a current
 * context from its constructor on. The loop ends when the pump has seen a close request or a
 * signal handler has set `quitSignalled`.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/pages.h"
#include "engine/engine.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/gl_context.h"
#include "engine/render/gl_backend.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Vsync does nothing on some displays, so the loop keeps its own pace.
constexpr std::chrono::microseconds kFrameInterval{1'000'000 / 60};
constexpr std::chrono::milliseconds kBackgroundInterval{50};
/// A longer gap is a stall or a suspended machine, not time that the player has watched.
constexpr float kLongestStep = 0.25F;
constexpr int kSmallestSide = 90;

// A signal handler may do little more than write a variable of this type, so the loop polls it.
volatile std::sig_atomic_t quitSignalled = 0;

void noteQuitSignal(int /*signal*/) {
    quitSignalled = 1;
}

GlContext::Kind kindFor(const WindowOptions& options) {
    return options.fullscreen ? GlContext::Kind::Fullscreen : GlContext::Kind::Windowed;
}

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : frame(options.frameSize), context(kindFor(options), options.title, frame) {}

    Size frame;
    GlContext context;
    Renderer renderer{std::make_unique<GlBackend>()};
};

Window::Window(const WindowOptions& options) {
    // From here on, so that a signal during the launch also ends in a clean quit.
    std::signal(SIGINT, noteQuitSignal);
    std::signal(SIGTERM, noteQuitSignal);
    growHeapByHugePages();
    state = std::make_unique<State>(options);
    SDL_SetWindowMinimumSize(SDL_GL_GetCurrentWindow(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

Window::~Window() = default;

void Window::setIcon(std::string_view path) {
    auto image = Image::load(path);
    if (!image) return;
    // The surface borrows the pixels of `image`, which must outlive it. SDL keeps a copy of the
    // icon, so both can go at the end.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(SDL_GL_GetCurrentWindow(), icon);
    SDL_FreeSurface(icon);
}

void Window::run(Engine& engine, Application& application) {
    EventPump events(state->context, engine.getInput(), application);
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    for (events.pump(); quitSignalled == 0 && !events.isClosed(); events.pump()) {
        if (events.isInBackground()) {
            std::this_thread::sleep_for(kBackgroundInterval);
            // Keeps the time spent in the background out of the first step afterwards.
            previous = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        engine.step(std::min(std::chrono::duration<float>(now - previous).count(), kLongestStep));
        previous = now;
        present(engine);
        // Counting from the last due time evens out sleeps that overrun, while the maximum drops
        // any backlog: if the next frame was due 10 ms ago, it starts at once and later ones do
        // not hurry to catch up.
        due = std::max(due + kFrameInterval, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::present(Engine& engine) {
    state->renderer.beginFrame(state->frame, state->context.sizeInPixels());
    engine.draw(state->renderer);
    state->renderer.endFrame();
    state->context.swap();
}

}  // namespace engine

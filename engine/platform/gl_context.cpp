/*
 * Opens an SDL window with an OpenGL ES 2 context and owns both. The constructor depends on its
 * order: hints and the choice of driver come before the video subsystem starts, and the context
 * attributes before the window is made. If the window or context fails, it calls `close` itself,
 * since a constructor that throws gets no destructor call. A build with AddressSanitizer also gets
 * its own `dlclose` and sanitizer options.
 */
#include "engine/platform/gl_context.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <string_view>

#include "engine/base/startup_error.h"

#ifdef __SANITIZE_ADDRESS__
// The driver keeps its caches in its own globals. Were it unloaded, LeakSanitizer would report them all.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libX11.so\n";
}

// LeakSanitizer guesses the extent of a loaded library's thread-local storage, and can crash on the driver's.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself SDL falls back to drawing offscreen, and the game would run where nobody sees it.
void chooseDriver(GlContext::Kind kind) {
    // Hints belong to the whole process, so an override left by an earlier offscreen context would
    // otherwise steer this one too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (kind == GlContext::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // SDL tries the list in order, so Wayland serves as the fallback when X11 does not start.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
}

Uint32 windowFlags(GlContext::Kind kind) {
    if (kind == GlContext::Kind::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return kind == GlContext::Kind::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Nothing here needs a depth buffer, as quads cover one another in the order they are drawn.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

Size measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

GlContext::GlContext(Kind kind, const std::string& title, Size size) {
    // Keeps SDL from installing handlers for SIGINT and SIGTERM, which `Window` handles itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that gives the window focus also arrives as a press, which SDL would otherwise
    // swallow.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    chooseDriver(kind);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartupError(std::string("no display: ") + SDL_GetError());
    // Asks which driver really started, since SDL_VIDEODRIVER can select the offscreen one for a
    // windowed kind as well.
    offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver;
    askForGles2();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.width), static_cast<int>(size.height), windowFlags(kind));
    if (window != nullptr) context = SDL_GL_CreateContext(window);
    if (context != nullptr) return;
    // Copied before `close`, whose SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    close();
    throw StartupError("no OpenGL ES 2: " + reason);
}

GlContext::~GlContext() {
    close();
}

// Serves the destructor and a failed constructor, so either handle may be null. The context goes
// before its window. SDL counts the users of a subsystem, so video stays up while another context
// still holds it.
void GlContext::close() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::makeCurrent() {
    SDL_GL_MakeCurrent(window, context);
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window);
    // With no display to wait for, unfinished frames would pile up in memory.
    if (offscreen) glFinish();
}

Size GlContext::sizeInPixels() const {
    return measure(SDL_GL_GetDrawableSize, window);
}

Size GlContext::sizeInPoints() const {
    return measure(SDL_GetWindowSize, window);
}

}  // namespace engine

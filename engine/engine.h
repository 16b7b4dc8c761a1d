#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"

namespace engine {

class Audio;
class HttpClient;
class Input;
class Node;
class Renderer;
class WallClock;

/// What the host tells the game.
class Application {
public:
    virtual ~Application() = default;

    /// Builds the first scene and runs it. Throws StartupError when the game cannot start.
    virtual void onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

    /// How the host launches it, tells it of the background and tells it of the foreground, each as an event of its
    /// own.
    void launch();
    void enterBackground();
    void enterForeground();
};

/// The world around the engine. The desktop host passes the real thing and tests pass their own.
struct Environment {
    Size frameSize;
    std::string assetsFolder;
    std::string dataFolder;
    std::uint64_t seed = 0;
    std::shared_ptr<WallClock> clock;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<HttpClient> http;
};

/// Owns the scene and the seams, and moves time on. It needs no window: the host feeds it input and frame times, and
/// draws it when it likes. One exists at a time; `settings()`, `files()`, `audio()` and their kin lead to it.
class Engine {
public:
    /// Throws StartupError when the settings cannot be opened.
    explicit Engine(Environment environment);
    ~Engine();

    static Engine& current();

    void runScene(Node* scene);
    [[nodiscard]] Node* getScene() const;
    /// A layer above the scene, for what the platform shows over the game.
    [[nodiscard]] Node* getOverlay() const;
    /// Where the host sends touches, the wheel, keys and text.
    [[nodiscard]] Input& getInput() const;
    /// Destroys every node. The host calls it before the application goes, since nodes refer to it.
    void clearScene();

    /// One frame: network answers, actions, timers, and at its end the removed nodes are destroyed.
    void step(float seconds);
    void draw(Renderer& renderer);
    /// While stopped, `step` does nothing.
    void stopFrames();
    void startFrames();

    struct State;

private:
    std::unique_ptr<State> state;
};

/// Runs `work` at the end of a coming frame, one such piece a frame in the order given, so that reading what a screen
/// may need later does not lengthen the frame that opens it. Work that is still waiting when the engine goes is
/// dropped.
void inSpareFrame(std::function<void()> work);

}  // namespace engine

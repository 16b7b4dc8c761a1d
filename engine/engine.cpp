/*
 * Keeps one engine's whole state in a single object and moves it on a frame at a time. The
 * constructor publishes that object through a file-wide pointer, and free functions such as
 * `settings()` and `input()` reach it there, throwing when no engine is running. A frame goes from
 * the waiting touch move through network answers and the scheduler to the destruction of removed
 * nodes, then to one piece of spare work.
 */
#include "engine/engine.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/actions/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/base/event_watch.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/settings.h"
#include "engine/render/resources.h"
#include "engine/scene/node.h"

namespace engine {

struct Engine::State {
    State(Engine& owner, Environment given)
        : engine(owner),
          environment(std::move(given)),
          files(environment.assetsFolder, environment.dataFolder),
          settings(files.writableFolder() + "settings.sqlite"),
          random(environment.seed) {}

    // Each round swaps in an empty list before clearing the old one, so a node that a destructor
    // hands to `keepUntilFrameEnd` goes in the next round.
    void destroyRemovedNodes() {
        // A destructor may remove further nodes.
        while (!removed.empty()) std::exchange(removed, {}).clear();
    }

    Engine& engine;
    // Declaration order matters: `environment` feeds `files`, which gives `settings` its path, and
    // `input` refers to `root`, so each is built before what uses it.
    Environment environment;
    Files files;
    Settings settings;
    Random random;
    Resources resources;
    Scheduler scheduler;
    /// Holds the scene and, above it, the overlay.
    std::shared_ptr<Node> root = std::make_shared<Node>();
    Weak<Node> scene;
    Node* overlay = nullptr;
    Input input{*root};
    std::vector<std::shared_ptr<Node>> removed;
    std::deque<std::function<void()>> spareWork;
    bool stopped = false;
};

namespace {

Engine::State* runningState = nullptr;

Engine::State& running() {
    if (runningState == nullptr) throw std::logic_error("No engine is running");
    return *runningState;
}

}  // namespace

Engine::Engine(Environment environment) {
    if (runningState != nullptr) throw std::logic_error("An engine is already running");
    state = std::make_unique<State>(*this, std::move(environment));
    // Until here `running()` throws, so no member's constructor may call `settings()` or its kin.
    // `frameSize()` below needs the pointer.
    runningState = state.get();
    state->root->setInScene(true);
    state->overlay = state->root->add(Node::create(), {.z = 1});
    state->overlay->setContentSize(frameSize());
}

// Nodes are cleared while the pointer still stands, so their destructors can reach the engine. The
// state itself goes after that.
Engine::~Engine() {
    clearScene();
    runningState = nullptr;
}

Engine& Engine::current() {
    return running().engine;
}

void Engine::runScene(Node* scene) {
    if (scene == getScene()) return;
    state->root->removeChild(getScene());
    // Set before `add`, so `getScene()` already answers with the new scene while it is being
    // added.
    state->scene = scene;
    state->root->add(scene, {.z = 0});
}

Node* Engine::getScene() const {
    return state->scene.get();
}

Node* Engine::getOverlay() const {
    return state->overlay;
}

Input& Engine::getInput() const {
    return state->input;
}

void Engine::clearScene() {
    runScene(nullptr);
    state->overlay->removeAllChildren();
    state->input.touchCancel();
    state->input.releaseKeyboard();
    state->scheduler.dropIdle();
    // Last, so that nodes let go during the steps above, touch and keyboard handlers included, are
    // destroyed too.
    state->destroyRemovedNodes();
}

void Engine::step(float seconds) {
    if (state->stopped) return;
    state->input.flush();
    if (state->environment.http) state->environment.http->poll();
    state->scheduler.step(seconds);
    state->destroyRemovedNodes();
    if (!state->spareWork.empty()) {
        const std::function<void()> work = std::move(state->spareWork.front());
        // Off the queue before it runs, so work may queue more, which waits for a later frame.
        // Three pieces queued together take three frames. Nodes that the work removes stay until
        // the next step.
        state->spareWork.pop_front();
        const EventScope event("spare-frame work");
        work();
    }
}

void Engine::draw(Renderer& renderer) {
    state->root->render(renderer, {});
}

void Engine::stopFrames() {
    state->input.touchCancel();
    state->stopped = true;
}

void Engine::startFrames() {
    state->stopped = false;
}

void Application::launch() {
    const EventScope event("the launch");
    onLaunch();
}

void Application::enterBackground() {
    const EventScope event("going to the background");
    onBackground();
}

void Application::enterForeground() {
    const EventScope event("coming back to the foreground");
    onForeground();
}

void inSpareFrame(std::function<void()> work) {
    running().spareWork.push_back(std::move(work));
}

void keepUntilFrameEnd(std::shared_ptr<Node> node) {
    running().removed.push_back(std::move(node));
}

Size frameSize() {
    return running().environment.frameSize;
}

Settings& settings() {
    return running().settings;
}

Files& files() {
    return running().files;
}

Resources& resources() {
    return running().resources;
}

Audio& audio() {
    return *running().environment.audio;
}

HttpClient& http() {
    return *running().environment.http;
}

WallClock& wallClock() {
    return *running().environment.clock;
}

Random& randomSource() {
    return running().random;
}

Scheduler& scheduler() {
    return running().scheduler;
}

Input& input() {
    return running().input;
}

}  // namespace engine

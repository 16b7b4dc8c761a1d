/*
 * Plays a script against an engine: it looks things up in the scene, sends touches and keys to the
 * engine's input, and moves time by hand. Looking steps no frame, while gestures and waits pass
 * time through step. A tap goes through reach, which may wait and scroll before it yields a point
 * to touch. A target that cannot be read, reached or seen in time ends in giveUp, whose exception
 * carries the texts on screen.
 */
#include "tests/support/driver.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/text/label.h"
#include "tests/support/overlaps.h"
#include "tests/support/scene_search.h"
#include "tests/support/window_edge.h"

namespace test_support {

using namespace engine;

namespace {

/// How long a tap waits for its target to arrive.
constexpr float kPatience = 2;

// Rounds up to whole frames, but forgives a hundredth of a frame, so that float error adds none:
// 0.25 s at 1/60 is 15 frames even if the division gives 15.00001. Zero seconds give zero frames.
long framesIn(float seconds, float frameSeconds) {
    constexpr float kTolerance = 0.01F;
    return std::lround(std::ceil(seconds / frameSeconds - kTolerance));
}

}  // namespace

Driver::Driver()
    : manualClock(std::make_shared<ManualClock>()),
      recordingAudio(std::make_shared<RecordingAudio>()),
      recordingHttp(std::make_shared<RecordingHttp>()) {}

Driver::~Driver() {
    stopEngine();
}

void Driver::startEngine(Size window, std::uint64_t seed, const std::string& assetsFolder) {
    // The assignment builds the new engine before it destroys an old one, so a relaunch must call
    // stopEngine first or both exist at once.
    runningEngine = std::make_unique<Engine>(
        Environment{window, assetsFolder, folder.path(), seed, manualClock, recordingAudio, recordingHttp});
}

void Driver::stopEngine() {
    // The recorder outlives the engine, so callbacks still waiting are dropped first, or a later
    // poll would answer them after their engine is gone.
    recordingHttp->inFlight.clear();
    runningEngine.reset();
    surface.reset();
}

void Driver::giveUp(std::string_view deed, const Target& target) const {
    throw std::runtime_error(fmt::format("Cannot {} {}. {}", deed, target.describe(), screen()));
}

int Driver::count(const Target& target) const {
    return static_cast<int>(
        std::ranges::count_if(shownMatches(target), [](const Node* node) { return isOnScreen(*node); }));
}

Node* Driver::find(const Target& target) const {
    const std::vector<Node*> matches = shownMatches(target);
    return matches.empty() ? nullptr : matches.back();
}

std::vector<Node*> Driver::findAll(const Target& target) const {
    return shownMatches(target);
}

std::string Driver::textOf(const Target& target) const {
    // The cast gives null both for no match and for a match that is no Label; giveUp never
    // returns, so the label below is valid.
    const auto* label = dynamic_cast<const Label*>(find(target));
    if (label == nullptr) giveUp("read", target);
    return label->getText();
}

std::vector<std::string> Driver::texts(const Node* within) const {
    std::vector<std::string> seen;
    for (const Node* node : shownMatches(within != nullptr ? containing("").within(within) : containing(""))) {
        const std::string& text = static_cast<const Label*>(node)->getText();
        if (!text.empty() && isOnScreen(*node)) seen.push_back(text);
    }
    return seen;
}

std::string Driver::screen() const {
    std::string line = "The screen says:";
    for (const std::string& text : texts()) line += fmt::format(" [{}]", text);
    return line;
}

// A match that is already reachable returns at once. Otherwise isReached does more than ask: each
// check that fails also scrolls, so waitUntil keeps pulling the match into view for up to 120
// frames (2 s at 1/60).
Node* Driver::reach(const Target& target) {
    if (Node* node = reachableMatch(target)) return node;
    const auto isReached = [&] {
        if (reachableMatch(target) == nullptr) scrollMatchIntoView(target);
        return reachableMatch(target) != nullptr;
    };
    // The lists are searched again after the wait, since one may have been on its way in.
    if (find(target) == nullptr) searchLists(target);
    if (!waitUntil(isReached, kPatience)) searchLists(target);
    if (!isReached()) giveUp("reach", target);
    return reachableMatch(target);
}

Vec2 Driver::pointOf(const Target& target) {
    return aimPoint(*reach(target));
}

void Driver::tap(const Target& target) {
    tapAt(pointOf(target));
}

void Driver::tapAt(Vec2 point) {
    // No frame between the two, so that a moving button cannot slip away.
    finger = point;
    input().touchDown(point);
    release();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    moveTo(to, seconds);
    release();
}

void Driver::press(Vec2 point) {
    finger = point;
    input().touchDown(point);
    step();
}

void Driver::moveTo(Vec2 point, float seconds) {
    // Taken before the loop, since the loop moves finger. Each position is counted back from the
    // goal, so the last one, with left at 0, is exactly the point: in 15 frames the first move
    // covers 1/15 of the way. Zero seconds still make one move.
    const Vec2 way = point - finger;
    const long frames = std::max(framesIn(seconds, kFrameSeconds), 1L);
    for (long left = frames - 1; left >= 0; --left) {
        finger = point - way * (static_cast<float>(left) / static_cast<float>(frames));
        input().touchMove(finger);
        step();
    }
}

void Driver::release() {
    input().touchUp(finger);
    step();
}

void Driver::turnWheel(Vec2 point, float notches) {
    input().wheel(point, notches);
    step();
}

void Driver::type(std::string_view text) {
    input().text(text);
    step();
}

void Driver::pressKey(Key key) {
    input().key(key);
    step();
}

void Driver::step(float seconds) {
    manualClock->advance(seconds);
    runningEngine->step(seconds);
}

void Driver::wait(float seconds, float frameSeconds) {
    for (long frames = framesIn(seconds, frameSeconds); frames > 0; --frames) step(frameSeconds);
}

bool Driver::waitUntil(const std::function<bool()>& condition, float limit, float frameSeconds) {
    // The condition is asked before the first frame and again after the last, so a limit of 0
    // checks once and steps nothing.
    for (long frames = framesIn(limit, frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step(frameSeconds);
    }
    return true;
}

void Driver::waitFor(const Target& target, float limit, float frameSeconds) {
    // Looking walks the whole scene, which costs far more than a frame.
    constexpr float kLookEvery = 0.1F;
    const float pause = std::max(kLookEvery, frameSeconds);
    // With the defaults this is 300 pauses of 6 frames each. A target that comes and goes within
    // one pause can be missed.
    for (long looks = framesIn(limit, pause); !sees(target); --looks) {
        if (looks <= 0) giveUp("see", target);
        wait(pause, frameSeconds);
    }
}

Image Driver::capture() {
    // Made on the first capture and kept until stopEngine, so its size is the frame's size at that
    // moment.
    if (!surface) surface = std::make_unique<OffscreenSurface>(frameSize());
    return surface->capture(*runningEngine);
}

void Driver::picture(std::string_view name) {
    if (const char* wanted = std::getenv("GLIMMERDUNE_PICTURES"); wanted != nullptr && *wanted != '\0') {
        // The name may contain a slash, whose folders are then created too. The picture is saved
        // before the checks below, so a screen that fails them still leaves its image.
        const std::filesystem::path file = std::filesystem::absolute(wanted) / fmt::format("{}.png", name);
        std::filesystem::create_directories(file.parent_path());
        if (!capture().savePng(file.string())) throw std::runtime_error("Cannot write " + file.string());
    }
    const Size window = frameSize();
    if (const std::vector<std::string> cut = cutByTheWindow(); !cut.empty()) {
        fail(fmt::format("The window's edge cuts the screen \"{}\" at {:.0f}x{:.0f}: {}", name, window.width,
                         window.height, fmt::join(cut, ", ")));
    }
    if (const std::vector<std::string> covered = overlapsOnScreen(); !covered.empty()) {
        fail(fmt::format("On the screen \"{}\" at {:.0f}x{:.0f}: {}", name, window.width, window.height,
                         fmt::join(covered, "; ")));
    }
}

}  // namespace test_support

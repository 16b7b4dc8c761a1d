#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "tests/support/commit_watch.h"
#include "tests/support/fakes.h"
#include "tests/support/log_watch.h"
#include "tests/support/target.h"
#include "tests/support/temp_folder.h"

namespace engine {
class Engine;
class OffscreenSurface;
struct Image;
}  // namespace engine

namespace test_support {

inline constexpr engine::Size kDefaultWindow{1280, 720};
inline constexpr float kFrameSeconds = 1.0F / 60;

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

/// The eyes, finger and patience of a script, over an engine with no window and a hand-stepped clock. `Stage` adds an
/// empty scene to it and `Player` the game.
///
/// A step that cannot be done throws, with what was wanted, where the script asked for it and what the screen says.
/// That ends a test as a failure, and a benchmark with that message.
class Driver {
public:
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Looking. What is "shown" is not hidden; what is "seen" also lies in the window, though a panel may cover it.

    [[nodiscard]] bool sees(const Target& target) const { return count(target) > 0; }
    /// How many matches are seen.
    [[nodiscard]] int count(const Target& target) const;
    /// The topmost shown match, or null.
    [[nodiscard]] engine::Node* find(const Target& target) const;
    /// Every shown match, in draw order.
    [[nodiscard]] std::vector<engine::Node*> findAll(const Target& target) const;
    /// The topmost shown node of that class, or null: `player.find<AlertView>()`.
    template <class T>
    [[nodiscard]] T* find() const {
        return dynamic_cast<T*>(find(ofType<T>()));
    }
    template <class T>
    [[nodiscard]] std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : findAll(ofType<T>())) found.push_back(dynamic_cast<T*>(node));
        return found;
    }
    /// The text of the topmost shown label that matches: `player.textOf("lblCoins")`.
    [[nodiscard]] std::string textOf(const Target& target) const;
    /// The texts that are seen, in draw order: all of them, or those in one subtree.
    [[nodiscard]] std::vector<std::string> texts(const engine::Node* within = nullptr) const;
    /// The same on one line: `EXPECT_TRUE(player.sees("VICTORY")) << player.screen()`.
    [[nodiscard]] std::string screen() const;

    // Touching. All of it goes through the engine's real dispatch, so whatever covers a thing gets the touch instead.
    // Each gesture ends with one frame.

    /// Taps the middle of the topmost match, after `reach`.
    void tap(const Target& target);
    void tapAt(engine::Vec2 point);
    /// Brings a match under the finger and returns it: scrolls the map or list that holds it, and gives a panel that
    /// is sliding in a moment to arrive.
    engine::Node* reach(const Target& target);
    /// The point that `tap` would touch.
    [[nodiscard]] engine::Vec2 pointOf(const Target& target);
    /// Lets go while still moving, as a fling does.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25F);
    /// The parts of a gesture, for holding or for stopping halfway.
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point, float seconds = 0);
    void release();
    void turnWheel(engine::Vec2 point, float notches);
    /// Into the field that has the keyboard; tap it first.
    void type(std::string_view text);
    void pressKey(engine::Key key);

    // Time. The wall clock moves on with the frames.

    void step(float seconds = kFrameSeconds);
    /// Longer frames get through hours sooner.
    void wait(float seconds, float frameSeconds = kFrameSeconds);
    /// False when it has not come true within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit = 30,
                                 float frameSeconds = kFrameSeconds);
    /// Until the target is seen, which must happen within the limit.
    void waitFor(const Target& target, float limit = 30, float frameSeconds = kFrameSeconds);
    /// Moves the wall clock alone, either way, with no frame: `player.moveClock(2 * kDay)`.
    void moveClock(std::int64_t seconds) { clock().advance(static_cast<double>(seconds)); }

    // Pictures.

    /// Saves name.png in the folder that GLIMMERDUNE_PICTURES names, when it is set. Either way a label or button
    /// that the window's edge cuts fails the test, since the screen would not fit a player's window, and so does
    /// anything laid on what the player must press or read (`overlapsOnScreen`).
    void picture(std::string_view name);
    /// The screen's real pixels.
    [[nodiscard]] engine::Image capture();

    // The world around the engine. It lasts through relaunches.

    [[nodiscard]] ManualClock& clock() const { return *manualClock; }
    [[nodiscard]] RecordingAudio& audio() const { return *recordingAudio; }
    [[nodiscard]] RecordingHttp& http() const { return *recordingHttp; }
    /// A logged error fails the test unless `log().expectError("...")` came first. So does an event that commits to
    /// the files more than once (`CommitWatch`).
    [[nodiscard]] LogWatch& log() { return logWatch; }
    [[nodiscard]] const TempFolder& dataFolder() const { return folder; }
    [[nodiscard]] engine::Engine& getEngine() const { return *runningEngine; }

protected:
    Driver();
    ~Driver();

    void startEngine(engine::Size window, std::uint64_t seed, const std::string& assetsFolder);
    void stopEngine();

private:
    template <class T>
    [[nodiscard]] static Target ofType() {
        return {"a node of that class",
                [](const engine::Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }};
    }
    [[noreturn]] void giveUp(std::string_view deed, const Target& target) const;

    LogWatch logWatch;
    TempFolder folder;
    CommitWatch commitWatch{folder.path()};
    std::shared_ptr<ManualClock> manualClock;
    std::shared_ptr<RecordingAudio> recordingAudio;
    std::shared_ptr<RecordingHttp> recordingHttp;
    std::unique_ptr<engine::OffscreenSurface> surface;
    std::unique_ptr<engine::Engine> runningEngine;
    engine::Vec2 finger;
};

}  // namespace test_support

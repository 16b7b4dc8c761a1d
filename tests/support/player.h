#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/driver.h"

namespace services {
struct LocalServices;
}

namespace test_support {

class Player;

/// Runs with the engine up and the game not yet started, so it may write `engine::settings()`, change the save with
/// `execute`, move the clock or tell the services to fail.
using Preparation = std::function<void(Player&)>;

struct Launch {
    /// GLIMMERDUNE_SIZE=WxH replaces the default.
    engine::Size window = kDefaultWindow;
    std::uint64_t seed = 1;
    /// Requests only ever reach `http()`.
    std::string telemetryUrl{};
    std::string assetsFolder = builtAssetsFolder();
    /// A data folder to start from, copied, as if the game had run there before.
    std::string filesFrom{};
    Preparation prepare{};
};

/// Plays the whole game from a script, on a temporary data folder, with a fixed seed and the services' stand-ins.
/// Looking, touching and waiting are in `Driver`. One player exists at a time.
///
///     Player player({.prepare = [](Player&) { engine::settings().setBool("profileNameChangedForFree", true); }});
///     player.tap("CLAIM");
///     player.waitFor("VICTORY");
///     player.picture("victory");
///     player.moveClock(kDay);
///     player.relaunch();
///     EXPECT_TRUE(player.sees("Day 2")) << player.screen();
class Player : public Driver {
public:
    /// Launches the game as a new player and runs its first frame.
    explicit Player(Launch launchOptions = {});
    ~Player();

    /// Quits and starts again on the same data folder. Every pointer into the game is then stale.
    void relaunch(const Preparation& prepare = {});
    /// The same, but the next launch finds the files as they are at this instant: nothing is closed or flushed.
    void relaunchAfterKill(const Preparation& prepare = {});
    /// The two halves of `relaunch`. Between them there is no engine, only the files.
    void quit();
    void launch(const Preparation& prepare = {});

    /// No frames run until `foreground`, though `wait` and `moveClock` still move the wall clock.
    void background();
    void foreground();
    void leaveFor(std::int64_t seconds);

    [[nodiscard]] services::LocalServices& services() const;

    // The save file, through a connection of the player's own: what these see has really been written.

    /// The first column of the first row, of which there must be one.
    [[nodiscard]] int queryInt(std::string_view sql) const;
    [[nodiscard]] std::string queryText(std::string_view sql) const;
    /// A text for each row, with "|" between its columns.
    [[nodiscard]] std::vector<std::string> queryRows(std::string_view sql) const;
    /// Any number of statements. The game reads most of its save only at launch, so this belongs in a preparation;
    /// before the first launch it changes a copy of the shipped save, which has no player in it yet.
    void execute(const std::string& sql) const;
    [[nodiscard]] std::string savePath() const;

private:
    struct Run;

    Launch options;
    std::uint64_t launches = 0;
    std::unique_ptr<Run> run;
};

}  // namespace test_support

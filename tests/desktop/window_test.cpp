/*
 * Runs the game in a real window on a virtual X display and checks that a mouse click reaches it
 * and that its effect is saved. Progress is followed from outside, by reading the goal number in
 * the settings database while the game runs.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/io/database.h"
#include "tests/support/virtual_display.h"

namespace test_support {
namespace {

/// -1 until the game has written it.
int storedInt(const std::string& file, std::string_view sql) {
    // Opened read-only and closed again on each call, so that polling changes nothing in the files
    // the game is writing.
    engine::Database database(file, engine::Database::Mode::ReadOnly);
    engine::Statement row = database.prepare(sql);
    return row.step() == engine::Step::Row ? row.intAt(0) : -1;
}

TEST(RealWindow, AClickClosesTheWelcomeAndIsSaved) {
    const VirtualDisplay server("960x540");
    const std::string display = "DISPLAY=" + server.name();

    const TempFolder data;
    const auto goal = [&] {
        return storedInt(data.path() + "settings.sqlite", "SELECT value FROM settings WHERE key = 'goalNo'");
    };
    Process game(gameCommand({display, "SDL_VIDEODRIVER=x11"}, {"--size", "960x540", "--data-dir", data.path()}));
    // The goal is 1 while the welcome is open, so clicking starts only after the game has saved
    // that state.
    ASSERT_TRUE(eventually([&] { return goal() == 1 || !game.isRunning(); }));

    // A click may come before the window takes any, so it is repeated.
    EXPECT_TRUE(eventually([&] {
        // The pause of half a second gives the game time to save before the goal is read and
        // another click is sent.
        Process({"env", display, "xdotool", "mousemove", "600", "300", "click", "1", "sleep", "0.5"}).finish();
        return goal() == 2 || !game.isRunning();
    }));
    EXPECT_EQ(game.stopWith(SIGTERM), 0) << game.errors();
    EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("error: ")));
    EXPECT_EQ(goal(), 2);
    EXPECT_EQ(storedInt(data.path() + "scores.sqlite", "SELECT count(*) FROM my_product"), 2);
}

}  // namespace
}  // namespace test_support

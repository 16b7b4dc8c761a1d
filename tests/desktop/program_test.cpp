/*
 * Runs the built game as a separate process and checks its exit code, its error output and the
 * files it leaves behind. Refused launches must end with code 1 and a single line of error text,
 * and where files are the cause the data folder must be unchanged. Each test has its own temporary
 * home folder, passed in XDG_DATA_HOME, so that runs do not touch real saves or each other.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/io/database.h"
#include "engine/io/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/process.h"

namespace test_support {
namespace {

using testing::HasSubstr;

const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen";
/// Permissions do not stop root, so a test of a read-only file launches the game as nobody.
const Words kAsNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};

class Program : public testing::Test {
protected:
    // `runner` is a command put in front of the game's own, such as kAsNobody, and when it is
    // empty the game starts directly. The game has to end by itself, because finish() is called
    // without any signal.
    void expectRefusal(const Words& arguments, const std::string& reason, const std::string& video = kOffscreen,
                       Words runner = {}) {
        const Words command = gameCommand({video, "XDG_DATA_HOME=" + home.path()}, arguments);
        runner.insert(runner.end(), command.begin(), command.end());
        Process game(runner);
        EXPECT_EQ(game.finish(), 1) << reason;
        EXPECT_THAT(game.errors(), testing::AllOf(testing::StartsWith("glimmerdune: "), HasSubstr(reason)));
        // Counting the newlines makes any further warning or log line a failure, not just a wrong
        // reason.
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }

    /// Launches the game and ends it once it has saved its player, so that the files are as a launch leaves them.
    void playOnce() {
        Process game(gameCommand({kOffscreen, "XDG_DATA_HOME=" + home.path()}, {"--size", "640x360"}));
        ASSERT_TRUE(eventually([this] {
            // The save is opened afresh on each try, because the file, its table and its row
            // appear at different moments of the launch.
            engine::Database save(home.path() + "glimmerdune/scores.sqlite", engine::Database::Mode::Existing);
            engine::Statement players = save.prepare("SELECT COUNT(*) FROM users");
            return players.step() == engine::Step::Row && players.intAt(0) == 1;
        }));
        EXPECT_EQ(game.stopWith(SIGTERM), 0) << game.errors();
    }

    /// A launch that its files refuse, which must leave every file of the data folder as it was.
    void expectRefusalAtTheFiles(const std::string& reason, const Words& runner = {}) {
        // The folder is listed with its contents before and after, so a file that was added,
        // removed or changed by the refused launch is noticed.
        const auto before = filesIn(data);
        expectRefusal({"--size", "640x360"}, reason, kOffscreen, runner);
        EXPECT_EQ(filesIn(data), before);
    }

    // `data` and `saved` are built from this path, so it must be declared first. The names are
    // appended without a separator, so the path has to end in a slash.
    TempFolder home;
    const std::string data = home.path() + "glimmerdune/";
    engine::Files saved{data, home.path()};
};

TEST_F(Program, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--telemetry-url"}, {"--version", "glimmerdune 1."}}) {
        // Neither a video driver nor a data folder is given, so both options must be answered
        // before the game needs them.
        Process game(gameCommand({}, {option}));
        EXPECT_EQ(game.finish(), 0);
        EXPECT_THAT(game.output(), HasSubstr(text));
    }
}

TEST_F(Program, ABadCommandLineGetsOneClearLine) {
    expectRefusal({"--frobnicate"}, "--frobnicate");
    expectRefusal({"--size"}, "--size");
    // These are one number, zeros, three numbers, a width too large for an int, and a value with a
    // line break, which must not split the message into two lines.
    for (const char* size : {"1280", "0x0", "1280x720x2", "99999999999x720", "wide\nx720"}) {
        expectRefusal({"--size", size}, "--size");
    }
    expectRefusal({"--seed", "-1"}, "--seed");
    expectRefusal({"--telemetry-url", "file:///tmp"}, "--telemetry-url");
    expectRefusal({"--data-dir", ""}, "--data-dir");
    // The arguments are checked before the data folder is used, so none of these launches has made
    // a settings file.
    EXPECT_FALSE(saved.exists("settings.sqlite"));
}

TEST_F(Program, UnusableSurroundingsGetOneClearLine) {
    expectRefusal({"--assets", home.path() + "absent"}, "assets are not in");
    // home.write returns the path of the new file, so the option names a plain file where a folder
    // is needed. Its content must survive.
    expectRefusal({"--data-dir", home.write("file", "keep")}, "cannot write to the data folder");
    EXPECT_EQ(saved.read(home.path() + "file"), "keep");
    // Passing an empty driver name replaces the offscreen one, so this launch has no display to
    // fall back on.
    expectRefusal({}, "display", "SDL_VIDEODRIVER=");

    home.write("glimmerdune/settings.sqlite", "this is no database");
    expectRefusalAtTheFiles("is damaged");
    EXPECT_EQ(saved.read("settings.sqlite"), "this is no database");
}

TEST_F(Program, ADamagedSaveEndsTheLaunchAndIsLeftAsItWas) {
    const std::string shipped = engine::Files(builtAssetsFolder(), home.path()).read("Replace/scores.sqlite").value();
    // The second case is the first half of a real database, which still begins with a valid
    // header, so looking at the start of the file is not enough to find the damage.
    for (const std::string& damaged : {std::string("this is no database"), shipped.substr(0, shipped.size() / 2)}) {
        // With no settings file yet, the refusal leaves none behind.
        home.write("glimmerdune/scores.sqlite", damaged);
        expectRefusalAtTheFiles("glimmerdune/scores.sqlite: it is damaged");
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary content.
        EXPECT_TRUE(saved.read("scores.sqlite") == damaged);
    }
}

TEST_F(Program, AFileThatAnotherProgramHoldsGetsOneClearLineAndChangesNothing) {
    // Both databases must exist already, because the locks below are taken on existing files.
    playOnce();
    // Both transactions hold a file for writing; in the exclusive locking mode, for reading too.
    for (const char* file : {"scores.sqlite", "settings.sqlite"}) {
        for (const char* hold :
             {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE", "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"}) {
            SCOPED_TRACE(std::string(file) + ", " + hold);
            const std::string path = data + file;
            // Declared inside the loop so that the connection closes after each case. In the
            // exclusive locking mode SQLite keeps its lock after COMMIT until then, and the next
            // case would meet it.
            engine::Database other(path, engine::Database::Mode::Existing);
            ASSERT_TRUE(other.executeScript(hold));
            expectRefusalAtTheFiles("Cannot use " + path + ": another program is using it");
            ASSERT_TRUE(other.executeScript("COMMIT"));
        }
    }
}

TEST_F(Program, AReadOnlyFileGetsOneClearLineAndChangesNothing) {
    namespace fs = std::filesystem;
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms kWritable =
        kReadOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    playOnce();
    // Everything else is nobody's to change.
    for (const std::string& folder : {home.path(), data, data + "BinaryDatabase"}) {
        fs::permissions(folder, fs::perms::all);
    }
    for (const char* file : {"analytics.log", "scores.sqlite", "settings.sqlite", "BinaryDatabase/scores.sqlite"}) {
        fs::permissions(data + file, kWritable);
    }
    for (const auto& [file, reason] :
         {std::pair{"scores.sqlite", "Cannot open "}, {"settings.sqlite", "cannot open the settings file "}}) {
        fs::permissions(data + file, kReadOnly);
        expectRefusalAtTheFiles(reason + data + file + " for writing", kAsNobody);
        // Writing is allowed again before the next file is tried, or its launch would be refused
        // because of this one.
        fs::permissions(data + file, kWritable);
    }
}

TEST_F(Program, ItHoldsItsDataFolderAndQuitsCleanlyOnASignalWhileTheServerStalls) {
    for (const int signal : {SIGINT, SIGTERM}) {
        LoopbackServer server;
        // The server takes the request but gives no answer, so the signal arrives while the game
        // is still waiting for it.
        server.stall();
        Process game(gameCommand({kOffscreen, "XDG_DATA_HOME=" + home.path()},
                                 {"--size", "640x360", "--telemetry-url", server.url() + "/"}));
        // Waiting also stops when the game has ended, so a crash fails at the checks below without
        // using up the whole time limit.
        ASSERT_TRUE(eventually([&] { return !server.requests().empty() || !game.isRunning(); }));
        // This second launch uses the same home folder while the first still runs, so it must be
        // turned away.
        expectRefusal({}, "another copy");

        EXPECT_EQ(game.stopWith(signal), 0) << game.errors();
        EXPECT_THAT(server.requests(), testing::Contains(testing::StartsWith("/sablewhiskergp/")));
        EXPECT_TRUE(saved.exists("scores.sqlite"));
    }
}

}  // namespace
}  // namespace test_support

/*
 * Spoils, locks or cuts short the save of a player who has already played, then launches again and
 * expects a StartupError that names the reason. The fixture launches and quits once, so a test
 * starts with a sound save and no game running. Where the save itself is bad, the failed launch
 * must also leave the data folder as it was. Where the trouble passes, a later launch must bring
 * the usual game back.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/startup_error.h"
#include "engine/io/database.h"
#include "game/app/game_app.h"
#include "game/data/resources.h"
#include "tests/support/player.h"
#include "tests/support/process.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

/// A player who has played once and quit.
class BrokenSave : public Test {
protected:
    BrokenSave() {
        player.quit();
        player.log().allowErrors("Error: failed to");
    }

    [[nodiscard]] std::string saveBytes() const {
        std::ostringstream bytes;
        bytes << std::ifstream(player.savePath(), std::ios::binary).rdbuf();
        return bytes.str();
    }

    void expectLaunchFails(const std::string& reason, const Preparation& prepare = {}) {
        EXPECT_THAT([&] { player.launch(prepare); }, ThrowsMessage<StartupError>(HasSubstr(reason)));
        player.quit();
    }

    /// Nothing in the data folder is created, written, renamed or removed, whether or not it held settings.
    void expectRefusedAndUntouched(const std::string& bytes, const std::string& reason) {
        for (const bool withSettings : {true, false}) {
            SCOPED_TRACE(withSettings ? "with settings" : "with no settings file");
            if (!withSettings) {
                // SQLite may keep recent commits in the files beside a database, so all three go
                // together.
                for (const char* suffix : {"", "-wal", "-shm"}) {
                    std::filesystem::remove(player.dataFolder().path() + "settings.sqlite" + suffix);
                }
            }
            player.dataFolder().write("scores.sqlite", bytes);
            // Taken after the test's own removals and writes, so that only what the launch does
            // can make a difference.
            const std::string before = filesIn(player.dataFolder().path());
            expectLaunchFails(reason);
            EXPECT_EQ(filesIn(player.dataFolder().path()), before);
        }
    }

    Player player;
};

TEST_F(BrokenSave, ADamagedSaveIsRefused) {
    // Read first, because the refusals below overwrite the save.
    const std::string sound = saveBytes();
    expectRefusedAndUntouched("not a database, though long enough to be taken for one", "damaged");
    // Half the file still has the SQLite header, but not all the pages that the header counts.
    expectRefusedAndUntouched(sound.substr(0, sound.size() / 2), "damaged");
    // SQLite takes an empty file for a valid database without tables, so the refusal comes from
    // the missing screens table and not from damage.
    expectRefusedAndUntouched("", "screens");
}

TEST_F(BrokenSave, AReadOnlySaveIsRefusedWithoutATrace) {
    namespace fs = std::filesystem;
    fs::permissions(player.dataFolder().path(), fs::perms::all);
    fs::permissions(player.dataFolder().path() + "BinaryDatabase", fs::perms::all);
    // Only the save loses its write permission. The folder stays open to everyone, so it cannot be
    // the cause of the refusal.
    fs::permissions(player.savePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Permissions do not stop root, so root launches as someone else.
    constexpr uid_t kNobody = 65534;
    const uid_t tester = geteuid();
    player.log().allowErrors();
    expectLaunchFails(player.savePath() + " for writing",
                      [=](Player&) { ASSERT_EQ(seteuid(tester == 0 ? kNobody : tester), 0); });
    // The effective user belongs to the whole process, so it must be put back before the checks
    // and tests that follow.
    ASSERT_EQ(seteuid(tester), 0);

    EXPECT_FALSE(fs::exists(player.savePath() + "-shm"));
}

TEST_F(BrokenSave, ASaveThatTakesNoWritesIsRefused) {
    // SQLite reads a file that claims a later write version, but will not write it.
    constexpr int kWriteVersionByte = 18;
    std::string bytes = saveBytes();
    bytes[kWriteVersionByte] = 3;
    expectRefusedAndUntouched(bytes, "Cannot write");
}

TEST_F(BrokenSave, AnUnreadableTableDoesNotMakeANewPlayer) {
    // A failed read of users must count as an error. Taken for an empty table, it would start a
    // new player over the old one.
    player.execute("ALTER TABLE users RENAME TO misplaced; DELETE FROM screens");
    expectRefusedAndUntouched(saveBytes(), "users");
}

TEST_F(BrokenSave, ALockedSaveIsRefusedUntilItIsFree) {
    {
        // BEGIN IMMEDIATE takes the write lock at once. The end of the block closes this
        // connection and so frees the save for the second launch.
        Database other(player.savePath());
        ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));
        expectLaunchFails("another program is using it");
    }
    player.launch();
    EXPECT_EQ(player.queryInt("SELECT COUNT(*) FROM users"), 1);
    EXPECT_EQ(app().products.size(), 2);
}

TEST_F(BrokenSave, AWriteOutwaitsABriefLock) {
    player.launch();
    Database other(player.savePath());
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));
    // Holds the lock for 600 ms while the write below has to wait. The thread is declared after
    // the connection, so it is joined before the connection is destroyed.
    std::jthread backup([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_TRUE(other.execute("COMMIT"));
    });

    Resources::sharedManager().addResource("3,7");
    backup.join();
    // Memory and disk must agree: a write dropped at the lock would leave the row behind the
    // amount in memory.
    EXPECT_EQ(player.queryInt("SELECT amount FROM resources WHERE resid=3"),
              Resources::sharedManager().amountOfResource(ResourceId::Bucks));
}

TEST_F(BrokenSave, AFirstCopyThatIsCutShortLeavesNoSave) {
    const std::size_t half = saveBytes().size() / 2;
    std::filesystem::remove(player.savePath());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // leaves an ordinary failed write.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    player.log().allowErrors();
    expectLaunchFails("Cannot write", [&](Player&) {
        // Only the soft limit drops, so the process can raise it again without privileges.
        const rlimit nearlyFullDisk{half, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearlyFullDisk);
    });
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(std::filesystem::exists(player.savePath()));
    player.launch();
    EXPECT_EQ(app().products.size(), 2);
}

}  // namespace
}  // namespace game

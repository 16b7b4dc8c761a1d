/*
 * Tests the settings store, the SQLite wrapper, file replacement and number parsing. Settings
 * answer from memory and write their changes to a database of their own, so the tests read that
 * file through a second connection to learn what was really stored. Settings can also join the
 * transactions of another database, the save. Changes made inside a transaction are then noted in
 * its pending_settings table and copied to the settings file once a synced commit has kept them.
 * Joining again finishes what a killed run left in that table.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>

#include "engine/base/numbers.h"
#include "engine/base/startup_error.h"
#include "engine/io/database.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class Storage : public testing::Test {
protected:
    /// Through a connection of its own, so it sees only what has really been written.
    [[nodiscard]] std::string query(std::string_view sql) const {
        Database database(path);
        Statement row = database.prepare(sql);
        // An empty result and a failed statement both give "no row".
        return row.step() == Step::Row ? row.textAt(0) : "no row";
    }

    test_support::LogWatch log;
    test_support::TempFolder folder;
    std::string path = folder.path() + "settings.sqlite";
    // Members are built in the order of their declaration, so the folder has to stay above the
    // path and the path's other users.
    Files disk{folder.path(), folder.path()};
};

TEST_F(Storage, SettingsSurviveAKill) {
    // EXPECT_EXIT runs this in a child process. The kill skips the destructors, so nothing
    // survives but what each call has already written.
    const auto writeAndDie = [this] {
        Settings settings(path);
        settings.setBool("flag", true);
        settings.setInt("count", -7);
        settings.setFloat("version", 1.1F);
        // The quote and the SQL after it would break a statement that had the value pasted in.
        settings.setString("name", "007'; DROP TABLE settings; é");
        settings.setInt("gone", 1);
        settings.remove("gone");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Settings settings(path);
    EXPECT_TRUE(settings.getBool("flag"));
    EXPECT_EQ(settings.getInt("count"), -7);
    EXPECT_EQ(settings.getFloat("version"), 1.1F);
    EXPECT_EQ(settings.getString("name"), "007'; DROP TABLE settings; é");
    EXPECT_EQ(settings.getInt("gone", 5), 5);
    // A flag is stored as the integer 1, not as a text.
    EXPECT_EQ(query("SELECT typeof(value) || value FROM settings WHERE key = 'flag'"), "integer1");
}

TEST_F(Storage, AMissingFileIsMadeOnlyWithTheFirstChange) {
    {
        const Settings unchanged(path);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    Settings(path).setInt("count", 3);
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'count'"), "3");
}

TEST_F(Storage, AnUnchangedSettingCostsNoWrite) {
    Settings settings(path);
    settings.setInt("count", 1);
    // A commit changes this write-ahead log, so equal bytes mean that nothing was written. The
    // settings stay open throughout, because SQLite normally deletes the log when the last
    // connection closes.
    const auto before = disk.read(path + "-wal");
    settings.setInt("count", 1);
    EXPECT_EQ(disk.read(path + "-wal"), before);
    settings.setInt("count", 2);
    EXPECT_NE(disk.read(path + "-wal"), before);
}

TEST_F(Storage, SettingsOfAnotherTypeAreConvertedOrIgnored) {
    // The value column has no declared type, so SQLite keeps each value in the form given here:
    // text, real, integer or NULL.
    ASSERT_TRUE(Database(path).executeScript(
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES"
        "('digits', '12'), ('word', 'many'), ('huge', 1e300), ('wide', 9000000000), ('null', NULL)"));
    const Settings settings(path);
    EXPECT_EQ(settings.getInt("digits"), 12);
    EXPECT_EQ(settings.getInt("word", 3), 3);
    // A number too large for an int is clamped, but one too large for a float gives the fallback.
    EXPECT_EQ(settings.getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getFloat("huge", 2), 2);
    EXPECT_EQ(settings.getInt("wide"), INT_MAX);
    EXPECT_EQ(settings.getString("wide"), "9000000000");
    // NULL counts as no setting at all.
    EXPECT_FALSE(settings.contains("null"));
}

TEST_F(Storage, ARefusedSettingIsReportedAndSavedWithTheNextChange) {
    Settings settings(path);
    Database intruder(path);
    // Takes the write lock, so the settings cannot save until the rollback.
    ASSERT_TRUE(intruder.execute("BEGIN IMMEDIATE"));
    log.expectError("cannot save the setting first");
    settings.setInt("first", 1);
    EXPECT_EQ(settings.getInt("first"), 1);

    ASSERT_TRUE(intruder.execute("ROLLBACK"));
    settings.setInt("second", 2);
    // The sum of 1 and 2 shows that the second save carried the first along.
    EXPECT_EQ(query("SELECT sum(value) FROM settings"), "3");
}

TEST_F(Storage, DamagedSettingsAreRefusedAndLeftAsTheyAre) {
    // The long value spreads over several pages, so the half file below still starts with a proper
    // header but lacks pages.
    Settings(path).setString("long", std::string(20'000, 'x'));
    const std::string whole = disk.read(path).value();
    for (const std::string& damaged : {std::string(5000, '?'), whole.substr(0, whole.size() / 2)}) {
        folder.write("settings.sqlite", damaged);
        EXPECT_THROW(Settings{path}, StartupError);
        // Refusing a file must not shorten, repair or replace it.
        EXPECT_EQ(disk.read(path), damaged);
    }
}

TEST_F(Storage, StatementsTellNoRowFromFailure) {
    Database database(path);
    ASSERT_TRUE(database.execute("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT NOT NULL)"));
    EXPECT_EQ(database.prepare("SELECT * FROM t").step(), Step::Done);
    // A statement that cannot be prepared says so when it is stepped.
    EXPECT_EQ(database.prepare("SELECT * FROM absent").step(), Step::Failed);
    EXPECT_EQ(database.prepare("SELECT ?", 1, 2).step(), Step::Failed);
    // An empty string_view has a null data pointer, which SQLite would bind as NULL and the NOT
    // NULL column would refuse. It has to go in as an empty text.
    EXPECT_TRUE(database.execute("INSERT INTO t VALUES(?, ?)", 4, std::string_view{}));
    EXPECT_FALSE(database.execute("INSERT INTO t VALUES(?, ?)", 4, "again"));
    // In this mode a missing file is not created.
    EXPECT_FALSE(Database(folder.path() + "absent", Database::Mode::Existing).execute("SELECT 1"));
}

TEST_F(Storage, OnlyCommittedTransactionsLast) {
    Database database(path);
    ASSERT_TRUE(database.execute("CREATE TABLE t(n)"));
    Transaction outer(database);
    ASSERT_TRUE(database.execute("INSERT INTO t VALUES(1)"));
    {
        // Leaving the block without a commit undoes the 2 alone. The 1 is still uncommitted, so
        // the query's own connection counts 0 rows until the outer commit.
        const Transaction abandoned(database);
        ASSERT_TRUE(database.execute("INSERT INTO t VALUES(2)"));
    }
    EXPECT_EQ(query("SELECT count(*) FROM t"), "0");
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(query("SELECT group_concat(n) FROM t"), "1");
}

TEST_F(Storage, OnlyASyncedCommitMovesTheLogIntoTheFile) {
    Database database(path);
    ASSERT_TRUE(database.useWriteAheadLog());
    ASSERT_TRUE(database.execute("CREATE TABLE t(n)"));
    const auto fileSize = [this] { return std::filesystem::file_size(path); };
    const auto before = fileSize();
    // Well past the log's usual length, a page or more each.
    for (int tick = 0; tick < 1500; ++tick) {
        // By default SQLite copies the log into the file by itself at about 1000 pages. These 1500
        // commits would show that as growth of the main file.
        Transaction deferred(database, Durability::Deferred);
        ASSERT_TRUE(database.execute("INSERT INTO t VALUES(zeroblob(3000))"));
        ASSERT_TRUE(deferred.commit());
    }
    EXPECT_EQ(fileSize(), before);
    // One small row is enough, because a synced commit also brings over all that the deferred ones
    // left in the log.
    Transaction synced(database);
    ASSERT_TRUE(database.execute("INSERT INTO t VALUES(1)"));
    ASSERT_TRUE(synced.commit());
    EXPECT_GT(fileSize(), before);
}

/// Settings that have joined the transactions of a save beside them.
class JoinedSettings : public Storage {
protected:
    // Both settings are in their file before the join, so a later change to the file can be told
    // apart. EXPECT is used because googletest's ASSERT macros cannot stand in a constructor.
    JoinedSettings() {
        settings.setInt("kept", 1);
        settings.setInt("gone", 1);
        EXPECT_TRUE(save.execute("CREATE TABLE wallet(coins)"));
        EXPECT_TRUE(settings.joinTransactionsOf(save));
    }
    // The save is declared last and so destroyed first. The settings must let go of it while it
    // still exists.
    ~JoinedSettings() override { settings.leaveTransactions(); }

    [[nodiscard]] std::string owed() {
        // A removal is owed as NULL and shown as "-". With nothing owed, group_concat still
        // returns one row, whose NULL reads as an empty text, so "no row" here would mean a failed
        // statement.
        Statement rows = save.prepare("SELECT group_concat(key || '=' || ifnull(value, '-')) FROM pending_settings");
        return rows.step() == Step::Row ? rows.textAt(0) : "no row";
    }

    Settings settings{path};
    Database save{folder.path() + "scores.sqlite"};
};

TEST_F(JoinedSettings, ReachTheirFileOnlyWhenTheSaveHasCommitted) {
    int committed = 0;
    {
        Transaction outer(save);
        ASSERT_TRUE(save.execute("INSERT INTO wallet VALUES(5)"));
        settings.setInt("kept", 2);
        settings.remove("gone");
        save.whenCommitted([&] { ++committed; });
        {
            Transaction inner(save);
            settings.setString("new", "x");
            // An inner commit settles nothing yet: its change is owed like the others, and the
            // callback waits for the outer one.
            ASSERT_TRUE(inner.commit());
        }
        // Readers get the new value at once, while the file still holds the old one.
        EXPECT_EQ(settings.getInt("kept"), 2);
        EXPECT_EQ(query("SELECT group_concat(key || value) FROM settings"), "kept1,gone1");
        EXPECT_EQ(owed(), "kept=2,gone=-,new=x");
        EXPECT_EQ(committed, 0);
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(query("SELECT group_concat(key || value) FROM settings"), "kept2,newx");
    EXPECT_EQ(owed(), "");
}

TEST_F(JoinedSettings, AreAsTheyWereWhenTheSaveIsUndoneOrAStatementFailed) {
    int undone = 0;
    // The first round leaves the block without a commit. The second tries to commit after a failed
    // statement, which must be refused, so both rounds end undone.
    for (const bool fails : {false, true}) {
        Transaction action(save);
        ASSERT_TRUE(save.execute("INSERT INTO wallet VALUES(5)"));
        settings.setInt("kept", 7);
        settings.remove("gone");
        save.whenUndone([&] { ++undone; });
        // An undo may run a transaction of its own, which must not end the others.
        save.whenUndone([&] { EXPECT_TRUE(Transaction(save).commit()); });
        save.whenCommitted([] { ADD_FAILURE() << "an undone transaction ran what waits for its commit"; });
        if (fails) {
            EXPECT_FALSE(save.execute("INSERT INTO absent VALUES(1)"));
            EXPECT_FALSE(action.commit());
        }
    }
    EXPECT_EQ(undone, 2);
    // The values in memory must go back as well as the tables, or the game would go on with a
    // change that the save has lost.
    EXPECT_EQ(settings.getInt("kept"), 1);
    EXPECT_EQ(settings.getInt("gone"), 1);
    Statement coins = save.prepare("SELECT count(*) FROM wallet");
    ASSERT_EQ(coins.step(), Step::Row);
    EXPECT_EQ(coins.intAt(0), 0);
    EXPECT_EQ(owed(), "");
}

TEST_F(JoinedSettings, ReachTheirFileOnlyOnceACommitThatWaitedForTheDiskHasKeptThem) {
    ASSERT_TRUE(save.useWriteAheadLog());
    const auto waitsForTheDisk = [this] {
        // Level 2 is SQLite's FULL, at which a commit waits for the disk.
        Statement level = save.prepare("PRAGMA synchronous");
        return level.step() == Step::Row && level.intAt(0) == 2;
    };
    const auto stored = [this] {
        return query("SELECT group_concat(key || value) FROM (SELECT * FROM settings ORDER BY key)");
    };
    // A change on its own is kept in the save and copied without waiting; a deferred commit is left in the save.
    settings.setInt("kept", 2);
    {
        Transaction tick(save, Durability::Deferred);
        EXPECT_FALSE(waitsForTheDisk());
        settings.setInt("time", 5);
        // What must be kept cannot wait on a commit that a power cut may lose.
        EXPECT_FALSE(Transaction(save).isOpen());
        ASSERT_TRUE(tick.commit());
    }
    EXPECT_TRUE(waitsForTheDisk());
    // The 2 for kept is already in the settings file but stays owed until a synced commit settles
    // it. The 5 for time is owed and not yet copied.
    EXPECT_EQ(owed(), "kept=2,time=5");
    EXPECT_EQ(stored(), "gone1,kept2");
    EXPECT_EQ(settings.getInt("time"), 5);

    // A deferred commit inside a synced one waits with it, and the synced commit copies everything owed.
    {
        Transaction action(save);
        ASSERT_TRUE(save.execute("INSERT INTO wallet VALUES(5)"));
        Transaction tick(save, Durability::Deferred);
        settings.setInt("time", 6);
        ASSERT_TRUE(tick.commit());
        ASSERT_TRUE(action.commit());
    }
    EXPECT_EQ(owed(), "");
    EXPECT_EQ(stored(), "gone1,kept2,time6");
}

TEST_F(Storage, ChangesThatAKillLeftOwingAreFinishedWhenTheSettingsJoinAgain) {
    Settings(path).setInt("gone", 1);
    Database save(folder.path() + "scores.sqlite");
    ASSERT_TRUE(save.executeScript(
        "CREATE TABLE pending_settings(key TEXT PRIMARY KEY, value);"
        "INSERT INTO pending_settings VALUES('claimed', 4), ('gone', NULL), ('fresh', 1), ('same', 1)"));
    // The file now says 2 for this key, while the save still owes an older 1.
    Settings(path).setInt("same", 2);
    Settings settings(path);
    // Written before the settings join, and so newer than what was owed, even where nothing changed.
    settings.setInt("fresh", 2);
    // The value is already 2, so this changes nothing in the file, but it must still win over the
    // owed 1.
    settings.setInt("same", 2);
    // Joining stores claimed, removes gone because its owed value is NULL, drops the older values
    // of fresh and same, and empties the table.
    ASSERT_TRUE(settings.joinTransactionsOf(save));
    EXPECT_EQ(settings.getInt("claimed"), 4);
    EXPECT_FALSE(settings.contains("gone"));
    EXPECT_EQ(settings.getInt("fresh"), 2);
    EXPECT_EQ(settings.getInt("same"), 2);
    EXPECT_EQ(query("SELECT group_concat(key || value) FROM (SELECT * FROM settings ORDER BY key)"),
              "claimed4,fresh2,same2");
    EXPECT_EQ(save.prepare("SELECT * FROM pending_settings").step(), Step::Done);
    settings.leaveTransactions();
}

TEST_F(Storage, AFailedReplacementLeavesTheOldFile) {
    ASSERT_TRUE(disk.replace("save", "old"));
    // The new text goes to save.part first, and writing to /dev/full fails for lack of space. The
    // old file must stay in place until the new one is complete.
    ASSERT_EQ(::symlink("/dev/full", (folder.path() + "save.part").c_str()), 0);
    EXPECT_FALSE(disk.replace("save", "new"));
    EXPECT_EQ(disk.read("save"), "old");
    // Reading a folder gives nothing, which differs from the text of an empty file.
    EXPECT_EQ(disk.read(folder.path()), std::nullopt);
}

TEST(Numbers, ReadTheStartOfATextOrNothing) {
    // Reading skips leading blanks and stops at the first character that does not fit.
    EXPECT_EQ(parseInt(" \t+12x"), 12);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    // The last text is one more than INT_MAX. It gives nothing, whereas a stored setting of that
    // size is clamped.
    for (const char* text : {"", " ", "x1", "+-1", "2147483648"}) EXPECT_EQ(parseInt(text), std::nullopt) << text;
    EXPECT_EQ(parseFloat("1.10.2"), 1.1F);
    // The comma ends the number, and .5 times 10 gives the 5.
    EXPECT_EQ(parseFloat("-.5e1,3"), -5);
    for (const char* text : {"", "nan", "inf", "1e99"}) EXPECT_EQ(parseFloat(text), std::nullopt) << text;
}

TEST(Numbers, ShortDecimalsReadAsTheFullReaderReadsThem) {
    // Every sign and place of the point, or none, for digit counts within the quick path and past it.
    for (const std::string digits : {"0", "7", "0775", "9999999", "1677721", "3333333", "12345678"}) {
        // The position runs one past the end, where the text gets no point: 7 is tried as .7, as
        // 7. and as 7.
        for (std::size_t point = 0; point <= digits.size() + 1; ++point) {
            const std::string decimal =
                point > digits.size() ? digits : digits.substr(0, point) + "." + digits.substr(point);
            // A plus sign is left out because from_chars does not accept one.
            for (const std::string sign : {"", "-"}) {
                const std::string text = sign + decimal;
                float expected = 0;
                std::from_chars(text.data(), text.data() + text.size(), expected);
                // The bits are compared because -0 and 0 are equal as floats.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(parseFloat(text).value()),
                          std::bit_cast<std::uint32_t>(expected))
                    << text;
            }
        }
    }
}

}  // namespace
}  // namespace engine

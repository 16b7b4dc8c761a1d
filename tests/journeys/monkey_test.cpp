/*
 * Lets a monkey send events to the game from many kinds of save and checks that the game survives
 * with its database intact. The runs start from new, advanced and finished games, from saves and a
 * catalogue spoilt with odd values, and on a full disk. The seed stays the same unless the
 * environment gives another.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/numbers.h"
#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "game/app/build_settings.h"
#include "game/app/constants.h"
#include "tests/support/edited_assets.h"
#include "tests/support/full_disk.h"
#include "tests/support/monkey.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::Monkey;
using test_support::Player;
using test_support::Veteran;

/// The long run of scripts/bench raises the number of events, and may choose another seed.
int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    // A missing variable, or one that does not start with a number, gives the fallback.
    return value != nullptr ? parseInt(value).value_or(fallback) : fallback;
}

int events(int usual) {
    // A number set there replaces that of each caller, so the runs of 500 and of 1500 events
    // become equally long.
    return setting("GLIMMERDUNE_MONKEY_EVENTS", usual);
}

int seed() {
    return setting("GLIMMERDUNE_MONKEY_SEED", 1);
}

void makeRich() {
    for (const ResourceId resource :
         {ResourceId::Coins, ResourceId::Food, ResourceId::Bucks, ResourceId::EvoMaterials}) {
        test_support::setAmount(resource, 5'000'000);
    }
}

/// Enough for every mode to be open.
void growUp(int creatureLevel) {
    test_support::reachLevel(20);
    for (const int species : {2963, 3008, 5900, 5904, 5908, 2891, 2889})
        test_support::giveCreature(species, creatureLevel);
}

struct Start {
    const char* name;
    /// 1 is a fresh install, with the tutorial still to come.
    int battle;
    bool rich;
    bool developer = false;
};

class MonkeyFrom : public testing::TestWithParam<Start> {};

TEST_P(MonkeyFrom, FindsNoCrashNoErrorAndNoDeadEnd) {
    const Start start = GetParam();
    std::optional<Player> newcomer;
    std::optional<Veteran> veteran;
    // Just one of the two is built. Both are declared outside this expression so that the
    // reference holds until the test ends.
    Player& player = start.battle == 1 ? newcomer.emplace() : veteran.emplace(start.battle);
    // The battle number doubles as the creatures' level: a start at battle 39 gets creatures of
    // level 39. A newcomer gets none.
    if (veteran) growUp(start.battle);
    if (start.rich) makeRich();
    if (start.developer) player.relaunch([](Player&) { settings().setString(kKeyProfileName, kDeveloperCode); });

    // Gives each start a seed of its own. With seed 1, EarlyPoor gets 1001, EarlyRich 1501 and
    // FinishedDeveloper 1621.
    Monkey monkey(player, seed() * 1000 + start.battle + (start.rich ? 500 : 0));
    monkey.play(events(1500));
    fmt::print("{} screens seen\n", monkey.screensSeen().size());
    EXPECT_GE(monkey.screensSeen().size(), 10U) << "it never got far";
    EXPECT_EQ(player.queryText("PRAGMA integrity_check"), "ok");
    EXPECT_GE(player.queryInt("SELECT min(amount) FROM resources"), 0);
}

INSTANTIATE_TEST_SUITE_P(ASave, MonkeyFrom,
                         testing::Values(Start{"EarlyPoor", 1, false}, Start{"EarlyRich", 1, true},
                                         Start{"MiddlePoor", 39, false}, Start{"MiddleRich", 60, true},
                                         Start{"FinishedPoor", 121, false},
                                         Start{"FinishedDeveloper", 121, true, true}),
                         [](const auto& start) { return start.param.name; });

/// Statements that put the SQL value into every text column of every table, on each second row.
std::string spoilTextColumns(const std::string& databasePath, const std::string& value, int parity) {
    Database database(databasePath, Database::Mode::ReadOnly);
    // Pairs each table with its columns and keeps those declared as TEXT. For a column c of a
    // table t, the value '' and parity 1 lead to UPDATE t SET c = '' WHERE rowid % 2 = 1;
    Statement columns = database.prepare(
        "SELECT t.name, c.name FROM sqlite_master t, pragma_table_info(t.name) c WHERE t.type = 'table' AND c.type = "
        "'TEXT'");
    std::string sql;
    while (columns.step() == Step::Row) {
        sql += fmt::format("UPDATE {} SET {} = {} WHERE rowid % 2 = {};", columns.textAt(0), columns.textAt(1), value,
                           parity);
    }
    return sql;
}

/// SQL values that no stored text should be.
class Garbage : public testing::TestWithParam<const char*> {
protected:
    static void shake(Player& player) {
        // Spoilt values may be logged as errors, since what counts here is that the game keeps
        // running.
        player.log().allowErrors();
        Monkey(player, seed()).play(events(500));
    }
};

TEST_P(Garbage, InEverySettingAndSavedTextIsSurvived) {
    Veteran player(20);
    growUp(20);
    makeRich();
    // Each feature writes its settings when it is first used.
    shake(player);
    // The settings are spoilt while the game is closed, because a running game answers from memory
    // and would not see the change.
    player.quit();
    // Adds three settings in case the first run did not write them, then gives every setting the
    // same value.
    ASSERT_TRUE(Database(player.dataFolder().path() + "/settings.sqlite")
                    .executeScript(fmt::format("INSERT OR IGNORE INTO settings VALUES ('lastTimeFusion', 0), "
                                               "('RewardDetailsGacha', 0), ('OblivionLevel', 0);"
                                               "UPDATE settings SET value = {}",
                                               GetParam())));
    // Rows with an odd rowid are spoilt and the even ones kept, so that spoilt and proper values
    // meet in one table.
    player.execute(spoilTextColumns(player.savePath(), GetParam(), 1));
    player.launch();
    shake(player);
}

TEST_P(Garbage, InEveryTextOfTheCatalogueIsSurvived) {
    const std::string shipped = test_support::builtAssetsFolder() + "/Replace/scores.sqlite";
    // Seed 1 spoils the odd rows and seed 2 the even ones, so runs with different seeds can cover
    // both halves.
    const test_support::EditedAssets assets(spoilTextColumns(shipped, GetParam(), seed() % 2));
    // Errors have to be allowed this early, because the tutorial and the way to battle 20 already
    // use the spoilt catalogue before shake allows them.
    Player player({.assetsFolder = assets.path(), .prepare = [](Player& self) { self.log().allowErrors(); }});
    test_support::finishTutorial();
    test_support::reachBattle(20);
    growUp(20);
    makeRich();
    shake(player);
}

// Each value is pasted into the SQL as it stands, so it must be a complete expression, and texts
// bring their own quotes.
INSTANTIATE_TEST_SUITE_P(Stored, Garbage,
                         testing::Values("''", "2147483647", "-2147483648", "CAST(x'ff00fe2cc33b2d20' AS TEXT)",
                                         "'2147483647,2147483647;-2147483648,-1;,;1,2147483647'",
                                         "'2147483647-2147483647-2147483647-2147483647;2821-2147483647'"));

TEST(AFullDisk, IsSurvivedAndLeavesTheSaveAsItWas) {
    Veteran player(20);
    growUp(20);
    makeRich();
    const auto creatures = player.queryRows("SELECT * FROM my_product");
    player.log().expectError("");
    {
        // The disk is full within this block alone, so the relaunch below has room again.
        const test_support::FullDisk disk;
        Monkey monkey(player, seed());
        monkey.kills = false;
        monkey.mayBeKept = true;
        monkey.play(events(1500));
    }
    // After a relaunch the game works from what is on the disk. Nothing that the full disk refused
    // may show in the creatures read before it filled up.
    player.relaunchAfterKill();
    EXPECT_EQ(player.queryText("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(player.queryRows("SELECT * FROM my_product"), creatures);
}

}  // namespace
}  // namespace game

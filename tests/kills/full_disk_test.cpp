/*
 * Performs deeds while the disk is full and checks that the game neither stores them nor shows
 * them as done. A row of kRefused says how to reach a deed, how to perform it and how to recognise
 * its success on the running player. The test notes the stored rows and the amounts that Resources
 * reports, fills the disk around the deed alone, and then expects both to be unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/database.h"
#include "game/battle/fight_win_loose.h"
#include "game/data/product_data.h"
#include "game/data/resources.h"
#include "game/events/reward_collect_panel.h"
#include "tests/kills/deeds.h"
#include "tests/support/full_disk.h"

namespace test_support {
namespace {

using namespace game;

/// A deed tried on a full disk, and what would show it as done.
struct Refused {
    const char* name;
    deeds::Reach reach;
    deeds::Perform perform;
    // Asked once before the deed, where it must be false, and once after it. It may remember
    // something from the first call, as the LevelUp row does.
    std::function<bool(Player&)> showsItDone;
};

// GoogleTest finds this by its name and uses it to print a row, instead of dumping the bytes of
// the struct.
void PrintTo(const Refused& deed, std::ostream* stream) {
    *stream << deed.name;
}

int firstCreatureLevel() {
    return app().products.at(0)->myProduct->my_level;
}

const std::vector<Refused> kRefused{
    {"Purchase", deeds::atTheCreatureMarket, deeds::buyACreature,
     [](Player& player) { return player.find<RewardCollectPanel>() != nullptr; }},
    {"Claim", deeds::atACampaignVictory, deeds::claimTheVictory,
     [](Player& player) { return player.find<FightWinLoose>() == nullptr; }},
    {"LevelUp", deeds::atACreatureCard, deeds::levelUp,
     [level = 0](Player&) mutable {
         // The card's creature is the first; its level before the deed is taken on the first call.
         if (level == 0) level = firstCreatureLevel();
         // The first call compares the level with itself and gives false. If the deed raises it
         // from 7 to 8, the second call compares 8 with the remembered 7 and gives true.
         return firstCreatureLevel() != level;
     }},
};

/// What both files hold of the player, row by row.
std::vector<std::string> holdings(const Player& player) {
    std::vector<std::string> rows;
    for (const char* table : {"resources", "users", "my_product", "my_fighter", "my_battle", "pending_settings"}) {
        for (std::string& row : player.queryRows(std::string("SELECT * FROM ") + table)) {
            // The table's name goes in front, so that equal rows of two tables stay apart.
            rows.push_back(std::string(table) + " " + std::move(row));
        }
    }
    engine::Database settings(player.dataFolder().path() + "settings.sqlite", engine::Database::Mode::ReadOnly);
    // Sorted by key, so that settings stored in another order still compare as equal.
    engine::Statement setting = settings.prepare("SELECT key, value FROM settings ORDER BY key");
    while (setting.step() == engine::Step::Row) rows.push_back(setting.textAt(0) + "=" + setting.textAt(1));
    return rows;
}

std::vector<int> wallet() {
    std::vector<int> amounts;
    for (const ResourceId id : {ResourceId::Coins, ResourceId::Food, ResourceId::Bucks, ResourceId::EvoMaterials}) {
        amounts.push_back(Resources::sharedManager().amountOfResource(id));
    }
    return amounts;
}

class OnAFullDisk : public testing::TestWithParam<Refused> {};

TEST_P(OnAFullDisk, ADeedChangesNothingAndShowsNothingAsDone) {
    const Refused& deed = GetParam();
    const deeds::Start player = deed.reach();
    // Writes are meant to fail here, so the errors they log must not count against the test.
    player->log().allowErrors();
    ASSERT_FALSE(deed.showsItDone(*player));
    const std::vector<std::string> before = holdings(*player);
    const std::vector<int> amounts = wallet();
    {
        // Lives only as long as this block, so the disk is full for the deed and not for the
        // checks around it.
        const FullDisk disk;
        deed.perform(*player);
    }
    EXPECT_FALSE(deed.showsItDone(*player));
    EXPECT_EQ(wallet(), amounts);
    EXPECT_EQ(holdings(*player), before);
}

INSTANTIATE_TEST_SUITE_P(Deeds, OnAFullDisk, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

}  // namespace
}  // namespace test_support

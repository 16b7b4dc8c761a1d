/*
 * Drives the developer panels through the interface: the animation viewer, the fight simulator and
 * the upgrade picker. Most tests open a panel directly with openPanel, while the first goes
 * through the village button that the developer code unlocks. Results are read from the visible
 * nodes, the shared panel instances and, after a fight, the database.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/app/build_settings.h"
#include "game/battle/choose_team.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/battle/fight_win_loose.h"
#include "game/body/product_body.h"
#include "game/care/product_update.h"
#include "game/devtools/product_anim_search_result.h"
#include "game/devtools/product_anim_test.h"
#include "game/devtools/sim_fight.h"
#include "game/devtools/single_slot.h"
#include "game/village/game_hud.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::giveCreature;
using test_support::Player;
using test_support::Target;
using test_support::Veteran;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The age is stored in the tag of each creature node, and the list follows the order in which
// findAll meets them.
std::vector<int> agesShown(const Player& player) {
    std::vector<int> ages;
    for (const Node* node : player.findAll("productNode")) ages.push_back(node->getTag());
    return ages;
}

TEST(AnimationViewer, OpensForTheDeveloperAndPlaysEverySequence) {
    if (kDeveloperCode.empty()) GTEST_SKIP() << "built without a developer code";
    Veteran player;
    // The profile name is set while returning to the village, so that the village is built with
    // the developer's button in it.
    player.returnToVillage([](Player&) { settings().setString(kKeyProfileName, kDeveloperCode); });
    player.picture("devtools-village");
    player.tap("Products");
    const Node* viewer = player.find<ProductAnimTest>();
    // The buttons lie 520 points to the right of the middle, so half the window must be at least
    // that wide at the current scale for a tap to reach them.
    if (frameSize().width / 2 < 520 * uiScale()) {
        GTEST_SKIP() << "The sequence buttons stand 520 points right of the middle, past the edge of this window";
    }

    for (int sequence = 5; sequence >= 0; --sequence) {
        // Buttons are labelled from 1 while sequences count from 0. The search is limited to the
        // viewer, since the same digit may be shown elsewhere.
        player.tap(Target(std::to_string(sequence + 1)).within(viewer));
        player.wait(0.3F);
        const auto bodies = player.findAll("productBody");
        ASSERT_EQ(bodies.size(), 6U);
        for (Node* body : bodies) EXPECT_EQ(dynamic_cast<ProductBody*>(body)->currentSequence, sequence);
    }
    player.picture("devtools-viewer");

    player.tap("productBtn");
    // One tap changes a single card, the last of the six, from age 1 to 4. "C" sets all of them to
    // 7, and a tap on a card at 7 goes round to 1.
    EXPECT_THAT(agesShown(player), ElementsAre(1, 1, 1, 1, 1, 4));
    player.tap("C");
    EXPECT_THAT(agesShown(player), Each(7));
    player.tap("productBtn");
    EXPECT_EQ(agesShown(player).back(), 1);
}

TEST(AnimationViewer, PagesEndAtTheLastSpecies) {
    Veteran player;
    openPanel(PanelId::AnimationViewer);
    // Rounds up to whole pages of six: 13 species give 18 / 6 = 3 pages, and 12 give 17 / 6 = 2.
    const int pages = static_cast<int>(DBProductInfo::getAllProductInfo().size() + 5) / 6;
    for (int page = 1; page < pages; ++page) {
        // The first page has just the arrow forward and the pages between have both. They share
        // one picture, so the tap below goes by position and not by name.
        EXPECT_EQ(player.count("btn-down.png"), page == 1 ? 1 : 2);
        player.tapAt(frameSize().center() + scaled(500, -250));
    }
    EXPECT_TRUE(player.sees(std::to_string(pages) + " / " + std::to_string(pages)));
    EXPECT_TRUE(player.sees(std::to_string(DBProductInfo::getAllProductInfo().back().productid)));
    EXPECT_EQ(player.count("btn-down.png"), 1);
}

TEST(AnimationViewer, FindsASpeciesOnlyByItsExactId) {
    Veteran player;
    openPanel(PanelId::AnimationViewer);
    const auto search = [&player](const char* text) {
        player.tap("Product ID");
        player.type(text);
        player.pressKey(Key::Enter);
    };
    // The leading zero must not be read away: this text is no exact id, although its number is
    // that of a real species.
    search("02963");
    EXPECT_TRUE(player.sees("Oops"));
    player.tap("Ok");

    search("2963");
    player.tap(Target("2").within(player.find<ProductAnimSearchResult>()));
    EXPECT_EQ(player.count(DBProductInfo::create(2963).name), 1);
    player.picture("devtools-search");
}

TEST(FightSimulator, FightsTheCurrentBattleAndClosesWithIt) {
    Veteran player(3);
    giveCreature(2963, 20);
    openPanel(PanelId::DeveloperMenu);
    player.picture("devtools-menu");
    player.tap("Fight\nWin Loose");
    player.tap("Fight");
    EXPECT_EQ(player.textOf("battleLabel"), "Level 3");
    // The new creature is the third after the two starting ones, so it fills the slot at index 2.
    EXPECT_THAT(player.texts(player.findAll<SingleSlot>()[2]), ElementsAre("Level 20", testing::EndsWith("0")));
    player.picture("devtools-simulator");

    player.tap("FIGHT");
    // The fight plays out by itself, so the wait is long and ends as soon as the claim button
    // appears.
    player.waitFor("CLAIM", 120, 0.05F);
    player.wait(3);
    player.tap("CLAIM");
    // Claiming closes the simulator together with the fight, and the battle is saved as claimed.
    EXPECT_EQ(SimFight::sharedManager(), nullptr);
    EXPECT_EQ(player.find<FightDragon_Auto>(), nullptr);
    EXPECT_EQ(player.queryInt("SELECT is_claim FROM my_battle WHERE battleid = 3"), 1);
}

TEST(FightSimulator, SkipsWhatItsSlotsCannotShow) {
    const test_support::EditedAssets assets(
        "UPDATE battle_info SET opponents = '2808,1;2808;2808,3;9,1;2808,x;2808,6;2808,7' WHERE battle_id = 2");
    Veteran player(2, {.assetsFolder = assets.path()});
    player.log().allowErrors("9");
    // This campaign entry lacks its third part, so the first creature gets no slot and the list
    // below starts with an empty one.
    app().products[0]->myFighter.team_info = "1,9";
    openPanel(PanelId::FightSimulation);

    std::vector<std::string> levels;
    for (const Node* slot : player.findAll<SingleSlot>()) {
        levels.push_back(player.texts(slot).empty() ? "" : player.texts(slot).front());
    }
    // The first six slots are the team and the last six the opponents. Opponents keep their places
    // in the list: the entry without a level, the unknown species 9 and the level x leave their
    // slots empty. The seventh entry has no slot left and is dropped.
    EXPECT_THAT(levels, ElementsAre("", "Level 1", "", "", "", "", "Level 1", "", "Level 3", "", "", "Level 6"));

    player.tap("CHANGE TEAM");
    EXPECT_NE(player.find<ChooseTeam>(), nullptr);
    EXPECT_EQ(SimFight::sharedManager(), nullptr);
}

TEST(FightSimulator, HasNothingToFightOnceTheFirstMapIsWon) {
    Veteran player(41);
    openPanel(PanelId::FightSimulation);
    // Index 6 is the first opponent's slot, and it is empty because no battle is left to take
    // opponents from.
    EXPECT_THAT(player.texts(player.findAll<SingleSlot>()[6]), IsEmpty());
    player.tap("FIGHT");
    EXPECT_EQ(player.find<FightDragon_Auto>(), nullptr);
}

TEST(UpgradePicker, OpensTheChosenCreatureUnlessItHasBeenSold) {
    Veteran player;
    // The names are copied, because the sale below removes the creature that one of them belongs
    // to.
    const std::string first = app().products[0]->myProduct->my_name;
    const std::string third = giveCreature(2963).myProduct->my_name;
    openPanel(PanelId::UpgradeSimulation);
    player.tapAt(frameSize().center() + scaled(0, 145));
    player.picture("devtools-upgrade");
    player.tap(third);
    player.tap("Update");
    EXPECT_EQ(app().selectedProductIndex, 2);

    player.tap("feed-panel-sell-icon.png");
    player.tap("YES");
    player.wait(2);
    ASSERT_EQ(ProductUpdate::sharedManager(), nullptr);
    // The picker was left with the sold creature chosen. Tapping again must not open a panel for
    // it, and the picker goes back to showing the first creature.
    player.tap("Update");
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
    EXPECT_TRUE(player.sees(first));
    EXPECT_FALSE(player.sees(third));
}

}  // namespace
}  // namespace game

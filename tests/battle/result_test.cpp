/*
 * Checks what the result panel shows, pays and reports after a fight. No fight is played out: one
 * is opened and halted at once, and the panel is put on the HUD with the outcome that the test
 * wants. The tests then read the reward tiles, tap the button, and compare the wallet, the saved
 * event texts or the tower level with their earlier state.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/battle/fight_win_loose.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/campaign/tower_oblivion.h"
#include "game/village/game_hud.h"
#include "tests/support/fights.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::ElementsAre;
using testing::HasSubstr;

// Stopping the actions keeps turns from running on under the panel, so the outcome is the one
// passed to showResult.
FightDragon_Auto& haltedFight(FightMode mode) {
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    FightDragon_Auto& fight = openFight({.own = {{3104, 5}}, .opponents = {{3401}}, .mode = mode});
    fight.stopAllActions();
    return fight;
}

// The wait comes before the return because callers read tiles and tap buttons straight away. The
// HUD holds the panel, so the reference is good only until the panel is closed.
FightWinLoose& showResult(Player& player, FightDragon_Auto& fight, bool win) {
    FightWinLoose* result = hud()->add(FightWinLoose::create(&fight, win), {.z = GameHud::kPanelZ});
    player.wait(1.3F);
    return *result;
}

// One sum over four resources lets a test measure a reward without knowing which of them it was
// paid in.
int wholeWallet() {
    return amountOf(ResourceId::Coins) + amountOf(ResourceId::Food) + amountOf(ResourceId::Bucks) +
           amountOf(ResourceId::EvoMaterials);
}

TEST(Result, AmountsAreShortenedOnlyWhenWiderThanTheirTile) {
    Veteran player(2, {.window = {2560, 1440}});
    FightDragon_Auto& fight = haltedFight(FightMode::Campaign);
    // Entries are split by semicolons, with the amount second. The zero amount gets no tile, and
    // 123456789 loses its last three digits without rounding up.
    fight.mapData->battleInfo->win_reward = "1,200;3,0;2,12500;4,123456789;-1,7";
    showResult(player, fight, true);
    EXPECT_THAT(player.texts(player.find("rewardRow")), ElementsAre("200", "12500", "123456K", "7"));
}

TEST(Result, GemsAreReportedWhenShownAndTheRestWhenClaimed) {
    Veteran player(2);
    FightDragon_Auto& fight = haltedFight(FightMode::Campaign);
    fight.mapData->battleInfo->win_reward = "2,20;3,3;4,4";
    showResult(player, fight, true);
    // The three gems are on record before CLAIM is tapped, while the food and evo events appear
    // after the tap.
    EXPECT_THAT(settings().getString("allBuckSpendEvents"), HasSubstr("gaeBuckEarnCampaignBattle$3#"));
    EXPECT_THAT(settings().getString("allFoodSpendEvents"), testing::Not(HasSubstr("AfterFight")));
    player.tap("CLAIM");
    EXPECT_THAT(settings().getString("allFoodSpendEvents"), HasSubstr("gaeFoodEarnAfterFight$20#"));
    EXPECT_THAT(settings().getString("allEvoSpendEvents"), HasSubstr("gaeEvoEarnAfterFight$4#"));
}

TEST(Result, OnlyATowerWinPaysAndClimbs) {
    Veteran player(20);
    const int floor = TowerOblivion::sharedManager()->getOblivionLevel();
    const int before = wholeWallet();
    showResult(player, haltedFight(FightMode::Tower), false);
    EXPECT_FALSE(player.sees("bg-win-resource.png"));
    player.picture("result-tower-loss");
    player.tap("OK");
    EXPECT_EQ(wholeWallet(), before);
    EXPECT_EQ(TowerOblivion::sharedManager()->getOblivionLevel(), floor);

    showResult(player, haltedFight(FightMode::Tower), true);
    player.tap("Claim");
    EXPECT_GT(wholeWallet(), before);
    EXPECT_EQ(TowerOblivion::sharedManager()->getOblivionLevel(), floor + 1);
    EXPECT_EQ(player.find<FightDragon_Auto>(), nullptr);
}

// Three losses come before the win because a heroic loss pays too.
TEST(Result, AHeroicFightPaysExactlyWhatItsTilesShow) {
    Veteran player(20);
    for (const bool win : {false, false, false, true}) {
        const int before = wholeWallet();
        showResult(player, haltedFight(FightMode::HeroicTrack), win);
        if (!win) player.picture("result-heroic-loss");
        int shown = 0;
        // stoi stops at the first character that is no digit, so the sum holds only for amounts
        // shown in full; "12K" would count as 12.
        for (const std::string& amount : player.texts(player.find("rewardRow"))) shown += std::stoi(amount);
        player.tap("CLAIM");
        EXPECT_GT(shown, 0);
        EXPECT_EQ(wholeWallet(), before + shown);
        ASSERT_EQ(player.findAll<HeroicTrackPanel>().size(), 1U);
        // Claiming opens this panel again in the next round, where exactly one is expected, so it
        // has to go first.
        player.find<HeroicTrackPanel>()->removeFromParent();
    }
}

TEST(Result, AMapOfUnknownKindGoesByTheFightMode) {
    Veteran player(20);
    FightDragon_Auto& fight = haltedFight(FightMode::Tower);
    // With kind 0 the map names no panel, and the fight's Tower mode picks it.
    fight.mapData->mapInfo.kind = 0;
    EXPECT_EQ(showResult(player, fight, false).panelType, FightWinLoose::PanelType::TowerLoss);
}

}  // namespace
}  // namespace game

/*
 * Checks the heroic track from its unlocking to a beaten boss: which day it is, how many fights
 * are left, how worn down the boss is and when a fight is refused. The tests reach states quickly
 * by writing settings and the countdown directly, then open the track through the village building
 * and read the panel. The first-time set-up must run before a test overrides its stored values.
 * Time passes by moving the clock, and the day advances when the game next catches up.
 */
#include "game/campaign/heroic_track.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/io/settings.h"
#include "game/campaign/heroic_track_panel.h"
#include "tests/support/campaign.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

constexpr int kUnlockBattle = 10;

void openTrack(Player& player) {
    tapBuilding(player, Building::HeroicTrack);
    player.step();
}

int day() {
    return settings().getInt(kKeyCurrentDayOfHeroicTrack);
}

// The track must be open. A fight that is accepted closes the panel, so finding it still there
// means that the tap did nothing.
void expectFightRefused(Player& player) {
    player.tap("Fight");
    EXPECT_NE(player.find<HeroicTrackPanel>(), nullptr);
}

TEST(HeroicTrack, LevelsAndPercents) {
    EXPECT_EQ(heroic_track::getProductLevel(10), 1000);
    EXPECT_EQ(heroic_track::getProductLevel(30), 1250);
    // Health left, full health and the percent lost, cut to a whole number: 1 of 1000 left is 99.9
    // and shows 99, so a living boss never reads 100. Health below zero goes past 100, since 1025
    // of 1000 gives 102, and a full health of 0 gives 0 instead of a division by zero.
    const int cases[][3] = {{1000, 1000, 0}, {1, 1000, 99},    {0, 1000, 100},
                            {70, 1000, 93},  {-25, 1000, 102}, {5, 0, 0}};
    for (const auto& [health, full, percent] : cases) EXPECT_EQ(heroic_track::damagePercent(health, full), percent);
}

TEST(HeroicTrack, OpensFromBattleTenAndStaysOpenAfterTheCampaign) {
    Veteran player(kUnlockBattle - 1);
    openTrack(player);
    EXPECT_TRUE(player.sees("Unlocks at Battle Level 10")) << player.screen();
    player.tap("OK");

    // Nothing has set the track up yet, so opening it must fill in the boss and the ten fights by
    // itself.
    reachBattle(1000);
    openTrack(player);
    EXPECT_TRUE(player.sees("10 / 10")) << "a track that was never set up draws its own boss";
    EXPECT_TRUE(heroic_track::canFight());

    std::set<std::string> prizes;
    // Collects the distinct prizes of many draws. Were the eight equally likely, the chance that
    // 200 draws miss one would be about 8 * (7/8)^200, or 2 in 100 billion.
    for (int i = 0; i < 200; ++i) prizes.insert(HeroicTrackPanel::getResourcesRewardAmount(false));
    EXPECT_EQ(prizes, (std::set<std::string>{"1,5000", "1,3600", "2,2500", "2,2000", "3,10", "3,5", "4,10", "4,5"}));
}

TEST(HeroicTrack, AnAbsenceAdvancesTheDayAtMostTwice) {
    Veteran player(kUnlockBattle);
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    // Whole periods of 24 hours bring one day together, and the rest is taken off the ten hours
    // left. 30 hours are one period and 6 hours, leaving 4; 15 hours run the ten out, which brings
    // a day and a full countdown. 83 hours are three periods and 11 hours, so both happen and two
    // days are gained. A clock set back 5 hours adds them to the ten.
    const int cases[][3] = {// Hours away with ten left, days gained, hours then left.
                            {3, 0, 7},
                            {30, 1, 4},
                            {15, 1, 24},
                            {3 * 24 + 11, 2, 24},
                            {-5, 0, 15}};
    for (const auto& [away, gained, left] : cases) {
        SCOPED_TRACE(away);
        // The day keeps growing from case to case, so each is measured against its own start. The
        // restart below likewise drops what the previous case did to the clock.
        const int before = day();
        heroic_track::countdown().restart();
        heroic_track::countdown().setSecondsLeft(10 * kHour);
        // Three fights tell the outcomes apart: a new day refills them to ten, while the same day
        // keeps them at three.
        settings().setInt(kKeyHeroicTrackCurrentDayBattleLeft, 3);
        player.moveClock(away * kHour);
        player.returnToVillage();
        openTrack(player);
        EXPECT_EQ(day(), before + gained);
        EXPECT_NEAR(settings().getInt(kKeyExtraSecondsHeroicTrack), left * kHour, 30);
        EXPECT_TRUE(player.sees(gained > 0 ? "10 / 10" : "3 / 10")) << player.screen();
    }
}

TEST(HeroicTrack, TheBossIsWornDownEliminatedAndReplaced) {
    Veteran player(kUnlockBattle);
    giveCreature(2823, 100);
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    const heroic_track::Opponent fresh = heroic_track::opponent();
    EXPECT_EQ(DBProductInfo::create(fresh.productId).star, 5);
    openTrack(player);
    player.picture("heroic");

    player.tap("Fight");
    pickStrongestTeam(player, FightMode::HeroicTrack);
    player.tap("Fight");
    // The giant's level, on its badge.
    EXPECT_TRUE(player.waitUntil([&] { return player.sees(std::to_string(fresh.level)); }, 5)) << player.screen();
    player.picture("heroic-fight");
    // The first fight is lost, but its damage stays: one fight is used up and the stored health is
    // below that of the fresh boss.
    EXPECT_FALSE(watchToResult(player));
    player.tap("CLAIM");
    EXPECT_TRUE(player.sees("9 / 10")) << player.screen();
    EXPECT_LT(heroic_track::opponent().health, fresh.health);

    // One point of health makes the next fight a sure win, without depending on how much the first
    // one took off.
    settings().setInt(kKeyHeroicTrackOpponentHealth, 1);
    const int bucks = amountOf(ResourceId::Bucks);
    const int materials = amountOf(ResourceId::EvoMaterials);
    player.tap("Fight");
    EXPECT_TRUE(fightToResult(player));
    player.tap("CLAIM");
    EXPECT_EQ(amountOf(ResourceId::Bucks), bucks + 50);
    EXPECT_EQ(amountOf(ResourceId::EvoMaterials), materials + 200);

    player.returnToVillage();
    openTrack(player);
    EXPECT_TRUE(player.sees("Eliminated") && player.sees("100 %")) << player.screen();
    player.picture("heroic-eliminated");
    expectFightRefused(player);

    player.leaveFor(kDay);
    player.step();
    EXPECT_FALSE(player.sees("Eliminated"));
    EXPECT_TRUE(player.sees("0 %") && player.sees("10 / 10")) << player.screen();
    // The new boss must take the place of the old one's node and not be drawn on top of it.
    EXPECT_EQ(player.count("zozoProductNode"), 1);
    player.tap("Fight");
    EXPECT_EQ(player.find<HeroicTrackPanel>(), nullptr);
}

TEST(HeroicTrack, AClaimAfterTheDayRanOutBringsTheNewDayInItsOwnCommit) {
    Veteran player(kUnlockBattle);
    giveCreature(2823, 100);
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    heroic_track::countdown().setSecondsLeft(10 * kMinute);
    openTrack(player);
    const int before = day();
    player.tap("Fight");
    pickStrongestTeam(player, FightMode::HeroicTrack);
    player.tap("Fight");
    EXPECT_FALSE(watchToResult(player));

    // The day ran out an hour ago, while the result was on screen. The commit watch fails the touch if the claim and
    // the new day commit apart.
    player.moveClock(kHour);
    // Adds up four resources so that the check holds whichever of them the claim pays.
    const auto wallet = [] {
        return amountOf(ResourceId::Coins) + amountOf(ResourceId::Food) + amountOf(ResourceId::Bucks) +
               amountOf(ResourceId::EvoMaterials);
    };
    const int held = wallet();
    player.tap("CLAIM");
    player.step();
    EXPECT_GT(wallet(), held);
    // Less than ten minutes of the day were left and one hour passed, so exactly one day is
    // gained. The fight just finished belonged to the old day, and the new one starts with all
    // ten.
    EXPECT_EQ(day(), before + 1);
    EXPECT_TRUE(player.sees("10 / 10") && player.sees("0 %")) << player.screen();
}

TEST(HeroicTrack, NoFightWithoutFightsLeftOrWithoutABoss) {
    // With no five-star creature in the table there is no boss to pick. That must not be shown as
    // a beaten one, and the fight is refused. The assets are declared before the player who uses
    // them, so they outlive him.
    const EditedAssets noBosses("UPDATE product_info SET star = 4 WHERE star = 5");
    {
        Veteran player(kUnlockBattle, {.assetsFolder = noBosses.path()});
        openTrack(player);
        EXPECT_FALSE(player.sees("Eliminated"));
        expectFightRefused(player);
    }
    Veteran player(kUnlockBattle);
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    settings().setInt(kKeyHeroicTrackCurrentDayBattleLeft, 0);
    openTrack(player);
    expectFightRefused(player);
}

}  // namespace
}  // namespace game

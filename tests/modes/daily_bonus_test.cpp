/*
 * Plays the daily calendar as a player would, on a moved clock, and checks what the claims pay,
 * which day is reached and where the countdown is drawn. The helpers build on each other:
 * openCalendar comes first, checkIn then asks for a day, and claimAll repeats checkIn until
 * nothing more is offered. Each test starts its own Veteran, so wallet, settings and clock carry
 * over only within a test. Later tests edit the settings, fill the disk or swap the bonus file
 * before they claim.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/io/settings.h"
#include "game/events/daily_bonus.h"
#include "game/events/daily_bonus_panel.h"
#include "game/events/daily_calendar.h"
#include "services/local/local_analytics.h"
#include "tests/support/edited_assets.h"
#include "tests/support/full_disk.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

void openCalendar(Player& player) {
    tapBuilding(player, Building::DailyBonus);
    player.step();
}

/// False when Check In offers nothing.
bool checkIn(Player& player) {
    // On true the bonus window is still open, so the caller must tap Claim before checking in
    // again. The calendar must already be on screen.
    player.tap("Check In");
    player.wait(0.6F);
    return player.sees("Claim Bonus");
}

/// Claims until nothing is offered, and returns how often.
int claimAll(Player& player) {
    int claims = 0;
    // A claim counts only once its window has gone. If waitUntil gives up first, the break skips
    // the increment, so a stuck window shows up as a count that is too low instead of an endless
    // loop.
    for (; checkIn(player); ++claims) {
        player.tap("Claim");
        if (!player.waitUntil([&] { return player.find("Claim Bonus") == nullptr; }, 6, 0.25F)) break;
    }
    return claims;
}

TEST(DailyBonus, MissedDaysWaitAndArePaidInOrder) {
    Veteran player;
    const int bucks = amountOf(ResourceId::Bucks);
    const int food = amountOf(ResourceId::Food);
    const int materials = amountOf(ResourceId::EvoMaterials);
    const int creatures = player.queryInt("SELECT COUNT(*) FROM my_product");
    openCalendar(player);
    ASSERT_TRUE(checkIn(player));
    player.picture("daily-claim");
    player.tap("Claim");
    player.wait(1);
    EXPECT_TRUE(player.sees(containing("23 : 59 : "))) << player.screen();
    player.picture("daily-countdown");
    EXPECT_THAT(services::LocalAnalytics::entries(),
                testing::IsSupersetOf({"event\tAuto Battle\tDaily Bonus Collected\tDay: 1\t1", "screen\tAuto Battle"}));
    EXPECT_THAT(settings().getString("allBuckSpendEvents"), testing::HasSubstr("gaeBuckEarnDailyBonus$20#"));
    EXPECT_FALSE(DailyBonusPanel::isDailyBonusAvailable());

    // Day 1 is claimed, so three days later days 2, 3 and 4 wait together. The loop takes them one
    // by one, and the check at the end finds no fifth.
    player.moveClock(3 * kDay);
    player.returnToVillage();
    EXPECT_TRUE(DailyBonusPanel::isDailyBonusAvailable());
    openCalendar(player);
    player.picture("daily-waiting");
    for (int day = 2; day <= 4; ++day) {
        ASSERT_TRUE(checkIn(player));
        player.tap("Claim");
        // The last of the three claims brings the creature, whose showing needs longer than a
        // plain resource before the picture is taken.
        player.wait(day == 4 ? 3 : 0.6F);
    }
    player.picture("daily-creature");
    tapClose(player);
    EXPECT_EQ(player.find<DailyBonusPanel>(), nullptr);

    player.returnToVillage();
    // Totals over all four claims. The 20 bucks are those of day 1, which the spend events already
    // listed after the first claim.
    EXPECT_EQ(amountOf(ResourceId::Bucks), bucks + 20);
    EXPECT_EQ(amountOf(ResourceId::Food), food + 2000);
    EXPECT_EQ(amountOf(ResourceId::EvoMaterials), materials + 20);
    EXPECT_EQ(player.queryInt("SELECT COUNT(*) FROM my_product"), creatures + 1);
    EXPECT_EQ(app().products.back()->productInfo.star, 2);
    openCalendar(player);
    EXPECT_FALSE(checkIn(player));
}

TEST(DailyBonus, TheCountdownLiesAlikeOnItsCellAtEverySizeWithinTheRewardAndAboveItsAmount) {
    // The countdown's box on the cell of day 2, in shares of the cell's width from its lower-left corner.
    const auto placeIn = [](engine::Size window) {
        Veteran player(2, {.window = window});
        openCalendar(player);
        EXPECT_EQ(claimAll(player), 1);
        const engine::Node* countdown = player.find(containing("23 : 59"));
        const engine::Node* cell = countdown->getParent();
        const engine::Rect box = countdown->getWorldBounds();
        const engine::Rect reward = player.find(Target("daily-bonus-resource-cell.png").within(cell))->getWorldBounds();
        // World coordinates grow upwards here: the countdown's lower edge must lie above the top
        // of the amount, and its upper edge below the top of the reward picture.
        EXPECT_GT(box.y, player.find(Target("2000").within(cell))->getWorldBounds().top());
        EXPECT_LT(box.top(), reward.top());
        EXPECT_GT(box.x, reward.x);
        EXPECT_LT(box.right(), reward.right());
        const engine::Rect tile = cell->getWorldBounds();
        // All four numbers are divided by the cell's width, the vertical ones too, so they can be
        // compared between windows of different sizes. The tolerance of 0.01 below is thus a
        // hundredth of a cell's width.
        return std::array{(box.x - tile.x) / tile.width, (box.y - tile.y) / tile.width, box.width / tile.width,
                          box.height / tile.width};
    };
    const auto place = placeIn({1280, 720});
    for (const engine::Size window : {engine::Size{1920, 1200}, engine::Size{1024, 600}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        const auto there = placeIn(window);
        for (std::size_t i = 0; i < place.size(); ++i) EXPECT_NEAR(there[i], place[i], 0.01) << i;
    }
}

TEST(DailyBonus, NeitherReopeningNorASetBackClockGivesMoreDays) {
    Veteran player;
    openCalendar(player);
    EXPECT_EQ(claimAll(player), 1);
    player.leaveFor(kDay);
    player.step();
    tapClose(player);
    openCalendar(player);
    EXPECT_EQ(claimAll(player), 1);
    // The second day's claim leaves a fresh countdown of a full day; the 30 seconds allow for the
    // time that the test itself takes.
    EXPECT_NEAR(settings().getInt(kKeyExtraSecondsDailyBonus), kDay, 30);

    // The jumps cancel out: three days and an hour back, then the same forward. The clock ends
    // about where it began, so no day may have been gained on the way. Each round first closes the
    // calendar that the one before left open.
    for (const int jump : {-3 * kDay - kHour, 3 * kDay + kHour}) {
        tapClose(player);
        player.moveClock(jump);
        openCalendar(player);
        EXPECT_EQ(claimAll(player), 0);
    }
    EXPECT_EQ(daily_calendar::currentDay(), 2);
}

TEST(DailyBonus, ADayThatTheDiskRefusesIsNeitherKeptNorShownAndComesOnceItIsKept) {
    Veteran player;
    openCalendar(player);
    ASSERT_EQ(claimAll(player), 1);
    // Leaves one second on the countdown, so that the two seconds on the full disk below run past
    // its end.
    player.moveClock(daily_calendar::countdown().secondsLeft() - 1);
    player.step();
    const auto endsAt = [] {
        // The time of the last update plus the seconds left from then is the moment the day ends:
        // 1000 and 50 give 1050. Comparing the sum shows whether a new period was stored.
        return settings().getInt(kKeyLastDailyBonusUpdateTime) + settings().getInt(kKeyExtraSecondsDailyBonus);
    };
    const int due = endsAt();
    const auto glowing = [&] {
        // A glow with running actions marks a day that can be claimed: none while the new day is
        // not stored, one once it is.
        return std::ranges::count_if(player.findAll("daily-bonus-glow.png"),
                                     [](const engine::Node* glow) { return glow->hasActions(); });
    };
    player.log().allowErrors();
    {
        // The disk is full only within this block. The step after it is enough for the day to be
        // stored, with no further move of the clock.
        const FullDisk disk;
        player.wait(2);
    }
    EXPECT_EQ(daily_calendar::currentDay(), 1);
    EXPECT_EQ(endsAt(), due);
    EXPECT_EQ(glowing(), 0);
    EXPECT_TRUE(player.sees(containing("00 : 00 : 0"))) << player.screen();

    player.step();
    EXPECT_EQ(daily_calendar::currentDay(), 2);
    EXPECT_EQ(glowing(), 1);
    EXPECT_EQ(claimAll(player), 1);
}

TEST(DailyBonus, TheCalendarStartsOverADayAfterItsLastClaim) {
    Veteran player;
    // With 28 days collected, a hundred days away still offer only days 29 and 30. The calendar
    // then shows 0/30, and its first day comes a day after the last claim, not at once.
    settings().setInt(kKeyCollectedDailyBonusDay, 28);
    player.moveClock(100 * kDay);
    openCalendar(player);
    EXPECT_EQ(claimAll(player), 2);
    EXPECT_EQ(player.count("Progress 0/30"), 1) << player.screen();
    player.leaveFor(kDay);
    player.step();
    EXPECT_EQ(claimAll(player), 1);
}

TEST(DailyBonus, AShortFileOffersOnlyItsDays) {
    namespace fs = std::filesystem;
    const EditedAssets assets("UPDATE product_info SET star = 4 WHERE star = 5");
    // The folder is a link to the built one, which must stay as it is.
    const fs::path store = fs::path(assets.path()) / "Replace/Store";
    // The link must be resolved before it is removed. Removing a symbolic link leaves its target
    // alone, so the edited file below lands in the copy.
    const fs::path built = fs::canonical(store);
    fs::remove(store);
    fs::copy(built, store, fs::copy_options::recursive);
    // Two entries with nothing but a type, and a bare number in place of an object. Each still
    // gets a cell and can be claimed, but none adds a creature, as the edited table has no
    // five-star one left.
    std::ofstream(store / "DailyBonus/daily-bonus-data.json") << R"({"BonusData": [{"type": 7}, {"type": 9}, 5]})";

    Veteran player(2, {.assetsFolder = assets.path()});
    const std::size_t creatures = app().products.size();
    player.moveClock(10 * kDay);
    openCalendar(player);
    EXPECT_EQ(player.findAll<DailyBonus>().size(), 3U);
    EXPECT_EQ(claimAll(player), 3);
    EXPECT_EQ(app().products.size(), creatures);
    EXPECT_EQ(player.audio().timesPlayed("summon-showing.mp3"), 0);
}

}  // namespace
}  // namespace game

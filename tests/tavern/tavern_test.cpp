/*
 * Plays the tavern's quests through the real screens, and checks each step both by what the player
 * sees and by what the save holds. The fixture starts a veteran at level 15 with one grown
 * creature and the tavern open; its helpers pick a creature, start a quest, or come back after a
 * given time. Coming back moves the clock first and relaunches second, so the absence is over by
 * the time the village loads. Busy creatures and started quests are read by SQL.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/events/tavern_quest.h"
#include "game/events/tavern_rules.h"
#include "game/events/tavern_troop_list.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

// The first quest of day 1: an hour for any one creature, 3000 coins, and 5 gems to hurry it.
constexpr const char* kCellar = "Sweep the Cellar";
constexpr const char* kSlot = "btn-add-troop.png";
constexpr int kThunderox = 3104;

struct Tavern : testing::Test {
    Tavern() {
        // The player is declared last but is constructed before this body runs, so there is a game
        // to change. The level has to come before open, because the tavern is locked below 15.
        reachLevel(15);
        giveCreature(kThunderox, 30);
        open();
    }

    void open() { tapBuilding(player, Building::Tavern); }
    void comeBackAfter(int seconds, const Preparation& prepare = {}) {
        player.moveClock(seconds);
        player.returnToVillage(prepare);
        open();
    }
    void raiseList() {
        player.tap(kSlot);
        player.wait(0.6F);
    }
    Vec2 firstCard() { return player.pointOf(player.findAll("nodeProductInfo").front()); }
    void pickFor(const char* quest) {
        player.tap(quest);
        raiseList();
        player.tapAt(firstCard());
        player.wait(0.6F);
    }
    void startCellar() {
        pickFor(kCellar);
        player.tap("Start");
    }
    int busy() const { return player.queryInt("SELECT COUNT(*) FROM my_product WHERE c2 <> '0'"); }
    // One entry for each started quest: its id, a colon, then the day number, the forced flag and
    // the rewarded flag run together. "1:100" is quest 1 of day 1, neither hurried nor paid;
    // "1:110" was hurried and "1:101" paid. With no rows GROUP_CONCAT gives NULL, which IFNULL
    // turns into an empty string.
    std::string starts() const {
        return player.queryText(
            "SELECT IFNULL(GROUP_CONCAT(quest_id || ':' || my_quest_day_no || is_forced || is_rewarded), '') "
            "FROM my_tavern_quests");
    }
    static int day() { return settings().getInt(kKeyCurrentDayOfTavernQuest); }
    static int secondsToReset() { return settings().getInt(kKeyExtraSecondsTavernQuest); }

    Veteran player;
};

TEST(TavernDoor, OpensAtLevelFifteen) {
    Veteran player;
    reachLevel(14);
    tapBuilding(player, Building::Tavern);
    EXPECT_TRUE(player.sees("Unlocks at User Level 15"));
    EXPECT_EQ(player.find<TavernQuest>(), nullptr);
}

TEST(TavernRules, APartyNeedsAllFourRequirements) {
    DBTavernQuestInfo quest;
    quest.req_total_power = 100;
    quest.req_zozo_count = 2;
    quest.req_zozo_types = "2,2";
    quest.req_zozo_star = 3;
    // The first numbers of the passing party add up to 101. The second party reaches exactly 100
    // and is refused, so the total must exceed the requirement. The third has power to spare but
    // one member instead of two. The last two differ from the passing party only in the second
    // number of one member, and in the third numbers.
    const std::pair<TavernParty, bool> cases[] = {
        {{{{51, 2, 1}, {50, 1, 3}}}, true},  {{{{50, 2, 1}, {50, 1, 3}}}, false}, {{{{500, 2, 3}}}, false},
        {{{{51, 3, 1}, {50, 1, 3}}}, false}, {{{{51, 2, 2}, {50, 1, 2}}}, false},
    };
    for (const auto& [party, ready] : cases) EXPECT_EQ(party.isRequirementsFulfilled(quest), ready);
    // With this requirement at zero, even the party that passed above is refused.
    quest.req_zozo_star = 0;
    EXPECT_FALSE(cases[0].first.isRequirementsFulfilled(quest));
    EXPECT_EQ(shownTavernReward("1,5;2,3"), ResourceAmount{});
}

TEST_F(Tavern, AQuestRunsThroughARelaunchAndPaysOnce) {
    startCellar();
    player.picture("tavern-running");
    EXPECT_EQ(starts(), "1:100");
    // Ten seconds short of the quest's hour, so that its end comes while the tavern is open and
    // the row has to change by itself.
    comeBackAfter(kHour - 10);
    EXPECT_EQ(busy(), 1);
    EXPECT_FALSE(player.sees("Complete"));
    player.waitFor("Complete", 10);
    player.picture("tavern-complete");

    const int coins = amountOf(ResourceId::Coins);
    player.tap("Complete");
    player.picture("tavern-reward");
    player.tap("Claim");
    EXPECT_TRUE(player.sees("Your quests (4 / 5) will be reset after"));
    comeBackAfter(kMinute);
    EXPECT_FALSE(player.sees(kCellar));
    EXPECT_EQ(amountOf(ResourceId::Coins), coins + 3000);
    EXPECT_EQ(starts(), "1:101");
    EXPECT_EQ(busy(), 0);
    // Five returns a day apart, not one long absence, which can count differently: the test of
    // absences below expects day 2 after more than three days.
    for (int i = 0; i < 5; ++i) comeBackAfter(kDay);
    EXPECT_TRUE(player.sees(kCellar));
}

TEST_F(Tavern, HurryingTakesItsExactPriceAndCancellingFreesTheParty) {
    startCellar();
    player.tap("cancelButton");
    player.tap("Yes");
    EXPECT_EQ(starts(), "");
    EXPECT_EQ(busy(), 0);

    startCellar();
    setAmount(ResourceId::Bucks, 4);
    player.tap("Instant");
    player.picture("tavern-hurry");
    player.tap("Yes");
    // One gem short, so nothing changes. The dialog stays open, which is why the next tap on Yes
    // needs no new tap on Instant.
    EXPECT_EQ(starts(), "1:100");
    setAmount(ResourceId::Bucks, 5);
    player.tap("Yes");
    EXPECT_EQ(starts(), "1:110");
    EXPECT_EQ(amountOf(ResourceId::Bucks), 0);
    EXPECT_TRUE(player.sees("Complete"));
}

TEST_F(Tavern, TheDayFollowsAbsencesAndAClockSetBack) {
    comeBackAfter(3 * kDay + 14 * kHour);
    EXPECT_EQ(day(), 2);
    // The 14 hours beyond the whole days leave 10 of 24 until the reset.
    EXPECT_NEAR(secondsToReset(), 10 * kHour, 5);
    EXPECT_TRUE(player.sees("Gather Prickly Pears"));
    comeBackAfter(-2 * kHour);
    EXPECT_EQ(day(), 2);
    // Two hours back on the clock lengthen the wait from 10 hours to 12, and the day stays.
    EXPECT_NEAR(secondsToReset(), 12 * kHour, 5);
    comeBackAfter(9 * kDay + 13 * kHour);
    EXPECT_EQ(day(), 4);
    // The 13 hours beyond the whole days outlast the 12 that were left, and the countdown is
    // expected at a full day, not at 23 hours.
    EXPECT_NEAR(secondsToReset(), kDay, 1);
    EXPECT_TRUE(player.sees("Count the Fireflies"));
}

TEST_F(Tavern, TheResetClosesThePickerAndTheDialogs) {
    startCellar();
    player.tap("cancelButton");
    player.moveClock(kDay);
    player.step();
    EXPECT_FALSE(player.sees("Yes"));
    // The started quest is still unclaimed and counts on top of the new day's five.
    EXPECT_TRUE(player.sees("Your quests (6 / 5) will be reset after"));

    // The first creature is still away on its quest, so the picker needs a second one.
    giveCreature(kThunderox, 40);
    pickFor("Mend the Old Well");
    player.picture("tavern-picker");
    EXPECT_EQ(busy(), 2);
    player.moveClock(kDay);
    player.step();
    EXPECT_FALSE(player.sees("Start"));
    // The reset frees the creature that was only picked; the one on the started quest stays busy.
    EXPECT_EQ(busy(), 1);
}

TEST_F(Tavern, EveryRowOfALongListCountsDown) {
    comeBackAfter(0, [](Player& save) {
        for (int quest = 1; quest <= 25; ++quest) {
            save.execute("INSERT INTO my_tavern_quests VALUES (NULL," + std::to_string(quest) + ",5," +
                         std::to_string(save.clock().now()) + ",0,0,0,0,0,0,0,0,0,0,0)");
        }
    });
    const Node* lastRow = player.reach("Catch a Falling Star")->getParent();
    player.moveClock(kMinute / 2);
    player.step();
    // Twelve hours less half a minute is 11:59:30, and the prefix allows for one to ten seconds
    // more. The clock moves after the row was found, so the visible row must update itself.
    EXPECT_TRUE(player.textOf(Target("timerLbl").within(lastRow)).starts_with("11:59:2"));
}

TEST_F(Tavern, ThePickerLeavesNobodyBusyWithoutAQuest) {
    player.tap(kCellar);
    raiseList();
    player.picture("tavern-list");
    const Vec2 card = firstCard();
    player.tapAt(frameSize().center() + scaled(250, 50));
    EXPECT_FALSE(player.find<TavernTroopList>()->isTroopListShown());
    // Presses where the card was before the list closed: a hidden card must not be picked.
    player.tapAt(card);
    EXPECT_EQ(busy(), 0);
    tapClose(player);

    pickFor(kCellar);
    player.tap(kSlot);
    player.tap("Start");
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(starts(), "");
    tapClose(player);

    pickFor(kCellar);
    EXPECT_EQ(busy(), 1);
    // Picking alone already marks the creature as busy in the save, so a relaunch without a start
    // has to free it.
    comeBackAfter(0);
    EXPECT_EQ(busy(), 0);
}

TEST_F(Tavern, AStartThatIsNotSavedKeepsThePickerOpen) {
    // The trigger makes SQLite refuse every insert into the table, so the start cannot be saved.
    // The error it causes is announced to the log before it happens.
    player.execute("CREATE TRIGGER full BEFORE INSERT ON my_tavern_quests BEGIN SELECT RAISE(ABORT, 'full'); END");
    player.log().expectError("failed to insert");
    startCellar();
    EXPECT_TRUE(player.sees("Start"));
    EXPECT_EQ(starts(), "");
}

}  // namespace
}  // namespace game

/*
 * Plays the jigsaw event, in which each claim uncovers a piece, first with free claims and then
 * for bucks, until the picture is complete and its creature is won. The free claims rest on two
 * settings, the number left and the time from which the next is counted, which the tests write
 * directly or let grow by moving the clock. Progress is read from the covers still drawn, the
 * panel's texts and the stored counters.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "game/events/jigsaw_main_node.h"
#include "game/shop/in_app_panel.h"
#include "tests/support/full_disk.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

void claim(Player& player, int times = 1) {
    for (int i = 0; i < times; ++i) player.tap("claim.png");
}

// One such picture lies on each piece not yet won, so the count is what remains of the puzzle.
int covers(const Player& player) {
    return player.count("blackandwhite.png");
}

TEST(Jigsaw, Texts) {
    // The parts are not padded with zeros, and hours or minutes are left out when there are none.
    EXPECT_EQ(jigsaw::timeFormatter(3600), "1 claim in 1:0:0");
    EXPECT_EQ(jigsaw::timeFormatter(61), "1 claim in 1:1");
    EXPECT_EQ(jigsaw::timeFormatter(59), "1 claim in 59 s");
    // Amounts below 10000 stay plain. Thousands go on past a million, so 2500000 is still 2500 K,
    // while 12500000 is written in millions.
    const std::pair<int, const char*> amounts[] = {
        {9999, "9999"}, {10000, "10 K"}, {12345, "12.345 K"}, {2500000, "2500 K"}, {12500000, "12.5 M"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(jigsaw::getStringFromValue(amount), text);
}

TEST(Jigsaw, FreeThenPaidPiecesWinTheCreature) {
    Veteran player;
    // After the five free claims a piece costs 10, so 69 bucks pay for six of the next seven taps
    // and leave 9. The seventh opens the shop instead. That makes 11 of the 12 pieces.
    setAmount(ResourceId::Bucks, 69);
    tapBuilding(player, Building::Jigsaw);
    EXPECT_TRUE(player.sees("Remaining 12 Pieces") && player.sees("5/5")) << player.screen();
    claim(player, 5);
    EXPECT_TRUE(player.sees("for 10") && player.sees("Remaining 7 pieces")) << player.screen();
    // Once the free claims are used up, -1 is stored and not 0.
    EXPECT_EQ(settings().getInt("jigsaw-freeclaimleft-key"), -1);
    EXPECT_FALSE(JigsawMainNode::isFreeClaimAvailable());
    player.picture("jigsaw");

    claim(player, 7);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 9);
    EXPECT_NE(player.find<InAppPanel>(), nullptr);
    EXPECT_EQ(settings().getInt("userDaysCountKey"), 11);
    EXPECT_THAT(settings().getString("allBuckSpendEvents"), testing::HasSubstr("gaeBucksSpendClaimWithGems$60#"));
    tapClose(player);

    // An hour brings one free claim, which wins the last piece, so the bucks stay at 9.
    player.leaveFor(kHour + 1);
    player.waitFor("claim", 2);
    claim(player);
    EXPECT_EQ(player.find<JigsawMainNode>(), nullptr);
    player.waitFor("OK");
    player.tap("OK");
    EXPECT_EQ(app().products.back()->productInfo.productid, 2348);
    EXPECT_EQ(amountOf(ResourceId::Bucks), 9);

    player.returnToVillage();
    tapBuilding(player, Building::Jigsaw);
    EXPECT_EQ(covers(player), 16);
}

TEST(Jigsaw, ClaimsAccrueByTheHourUpToFive) {
    Veteran player;
    // Only whole hours count: 150 minutes add two claims to the one stored. Ten hours fill up to
    // five and no further, -1 counts as none, and a clock set back takes nothing away.
    const int cases[][3] = {// Stored claims, minutes away, claims on opening.
                            {-1, 30, 0},
                            {1, 150, 3},
                            {-1, 600, 5},
                            {5, 600, 5},
                            {2, -300, 2}};
    for (const auto& [stored, minutes, claims] : cases) {
        settings().setInt("jigsaw-freeclaimleft-key", stored);
        settings().setInt("claimCapabilityKey", GameApp::getTime());
        player.moveClock(minutes * kMinute);
        // Asked before the panel is opened, so the answer must come from the settings and the
        // clock alone.
        EXPECT_EQ(JigsawMainNode::isFreeClaimAvailable(), claims > 0);
        tapBuilding(player, Building::Jigsaw);
        EXPECT_TRUE(player.sees(std::to_string(claims) + "/5")) << player.screen();
        EXPECT_EQ(player.sees(containing("1 claim in")), claims < 5);
        tapClose(player);
    }
}

TEST(Jigsaw, AClaimThatTheDiskRefusesIsNeitherKeptNorShownAndComesOnceItIsKept) {
    Veteran player;
    tapBuilding(player, Building::Jigsaw);
    claim(player, 2);
    // Two of five claims are used, and the fourth is due in one second. The three seconds on the
    // full disk therefore pass the moment at which it should come.
    player.moveClock(FreeClaims::secondsToNext() - 1);
    player.step();
    const int clock = settings().getInt("claimCapabilityKey");
    player.log().allowErrors();
    {
        const FullDisk disk;
        player.wait(3);
    }
    EXPECT_TRUE(player.sees("3/5")) << player.screen();
    EXPECT_EQ(settings().getInt("jigsaw-freeclaimleft-key"), 3);
    EXPECT_EQ(settings().getInt("claimCapabilityKey"), clock);

    player.wait(1.1F);
    EXPECT_TRUE(player.sees("4/5") && player.sees(containing("1 claim in"))) << player.screen();
    EXPECT_EQ(settings().getInt("jigsaw-freeclaimleft-key"), 4);
    // The claim was due one hour after the old time but could be stored only later, and the next
    // hour is counted from beyond that due moment.
    EXPECT_GT(settings().getInt("claimCapabilityKey"), clock + kHour);
}

TEST(Jigsaw, AWindowGreetsAReturningPlayerAndClosesFromTheSides) {
    Veteran player;
    player.relaunch();
    player.waitFor("Claim", 2);
    for (int i = 0; i < FreeClaims::kMost; ++i) player.tap("Claim");
    player.picture("jigsaw-window");
    player.tapAt({frameSize().width / 2, 5});
    player.tap("Try Later");
    EXPECT_EQ(player.find<JigsawMainNode>(), nullptr);

    player.relaunchAfterKill();
    player.waitFor("for 10", 2);
    // The five claims made before the kill were kept: 12 pieces less 5 leave 7 covers.
    EXPECT_EQ(covers(player), 7);
    player.tapAt({5, frameSize().height / 2});
    EXPECT_EQ(player.find<JigsawMainNode>(), nullptr);
    EXPECT_FALSE(app().jigsawPopupMode);
}

TEST(Jigsaw, EveryPuzzleHasItsPictureAndAStoppedOneKeepsItsLastCover) {
    Veteran player;
    jigsaw::Puzzle puzzle = jigsaw::puzzleOf(jigsaw::kFirstPieceCount);
    // The body checks fourteen puzzles, and the last step moves on once more, so the 64 pieces
    // below are those of the puzzle that follows the fourteenth.
    for (int i = 0; i < 14; ++i, puzzle = jigsaw::puzzleAfter(puzzle)) {
        EXPECT_EQ(puzzle.rows() * puzzle.columns(), puzzle.pieces);
        EXPECT_TRUE(
            files().exists(kImagesMinigameMinigameJigsawPath + std::to_string(puzzle.productId) + "-jigsaw.jpg"));
    }
    EXPECT_EQ(puzzle.pieces, 64);

    // With 63 of 64 pieces won a single cover is left. The claim brings the creature's reward, and
    // the counter stays at 64 instead of starting a new puzzle.
    settings().setInt("claimNumberKey", 63);
    settings().setInt("userDaysCountKey", 63);
    tapBuilding(player, Building::Jigsaw);
    EXPECT_EQ(covers(player), 1);
    claim(player);
    EXPECT_EQ(settings().getString(kKeyRewardDetailsGacha), "-2,2976");
    EXPECT_EQ(settings().getInt("claimNumberKey"), 64);
}

}  // namespace
}  // namespace game

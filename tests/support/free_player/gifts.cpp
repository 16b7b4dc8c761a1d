/*
 * Collects what the game gives away: the idle chest, free coins and food, the daily bonus, jigsaw
 * pieces and the reward for a video. Each chore opens its place from the village and leaves the
 * way home to the caller, and the last three count what they collected in the report.
 */
#include "game/events/free_claims.h"
#include "game/shop/ad_view_panel.h"
#include "tests/support/free_player/free_player.h"
#include "tests/support/navigation.h"
#include "tests/support/scenarios.h"

namespace test_support {

using namespace game;

namespace {

constexpr float kFrame = 0.1F;

}  // namespace

void FreePlayer::claimIdleReward() {
    tapBuilding(player, Building::Campaign);
    clearMessages(player);
    constexpr const char* kChest = "btn-rect-cir-transparent.png";
    if (player.sees(kChest)) player.tap(kChest);
}

void FreePlayer::takeFreeHelpings() {
    for (const ResourceId resource : {ResourceId::Coins, ResourceId::Food}) {
        // The bars share one name, so the tag tells which resource a bar shows.
        player.tap(Target("its bar", [resource](const Node& node) {
            return node.getName() == "btnResource" && node.getTag() == toInt(resource);
        }));
        player.tap("Free");
        if (player.sees("Claim")) player.tap("Claim");
        goHome(player);
    }
}

void FreePlayer::checkIn() {
    tapBuilding(player, Building::DailyBonus);
    player.tap("Check In");
    player.wait(0.6F, kFrame);
    // Without this title there is no bonus to claim, and none is counted.
    if (!player.sees("Claim Bonus")) return;
    player.tap("Claim");
    player.wait(6, kFrame);
    ++report.bonuses;
}

void FreePlayer::playJigsaw() {
    tapBuilding(player, Building::Jigsaw);
    const Node* jigsaw = frontScreen();
    // Takes pieces until the screen gives way to another or shows "for 10".
    while (frontScreen() == jigsaw && !player.sees("for 10")) {
        player.tap("claim.png");
        player.wait(3, kFrame);
        ++report.jigsawPieces;
    }
}

void FreePlayer::watchVideo() {
    if (!AdViewPanel::isAdViewPanelUnlocked()) return;
    tapBuilding(player, Building::Video);
    player.waitFor("View Ad", 5, kFrame);
    player.tap("View Ad");
    player.waitFor("Claim", 10, kFrame);
    player.tap("Claim");
    player.wait(2, kFrame);
    ++report.videos;
}

}  // namespace test_support

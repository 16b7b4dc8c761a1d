/*
 * Plays the campaign, the tower and the heroic boss by touch, each up to a limit for one visit.
 * All three open their own team selection and then share one routine that picks the most powerful
 * creatures and plays to the result screen. Each mode leaves that screen in its own way, and only
 * the campaign goes on after a defeat, raising the team first.
 */
#include <algorithm>

#include "game/battle/fight_dragon_auto.h"
#include "game/campaign/heroic_track.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/campaign/tower_oblivion.h"
#include "tests/support/campaign.h"
#include "tests/support/free_player/free_player.h"
#include "tests/support/navigation.h"
#include "tests/support/scenarios.h"

namespace test_support {

using namespace game;

namespace {

// About as many fights as fit into a visit.
constexpr int kBattlesAVisit = 6;
constexpr int kDefeatsAVisit = 3;
constexpr int kFloorsAVisit = 3;
constexpr int kHeroicFightsAVisit = 3;

ProductList mostPowerful() {
    ProductList best = ProductData::sortAllProductData(1);
    std::ranges::stable_sort(best, std::greater{}, [](const ProductData* one) { return one->myFighter.power; });
    best.resize(std::min<std::size_t>(best.size(), kTeamSize));
    return best;
}

}  // namespace

bool FreePlayer::fight() {
    player.wait(0.7F, 0.1F);
    pickTeam(player, mostPowerful(), app().fightMode);
    const bool won = fightToResult(player);
    // A defeat with someone of the own side still alive wasn't a knockout, so it counts as a
    // stalemate.
    if (!won && std::ranges::any_of(player.find<FightDragon_Auto>()->arena.team(Side::Own), &Vitals::alive)) {
        ++report.stalemates;
    }
    return won;
}

void FreePlayer::fightCampaign() {
    // Either limit ends the visit, so it has at most eight fights: five wins and two defeats leave
    // room for one more.
    for (int wins = 0, defeats = 0; wins < kBattlesAVisit && defeats < kDefeatsAVisit && !hasFinished();) {
        openTeamSelection(player);
        if (fight()) {
            player.tap("CLAIM");
            ++wins;
        } else {
            player.tap("btn-upgrade-defeat.png");
            // Raising the team opens the collection from the village, so the player must be home
            // first.
            goHome(player);
            raiseTeam();
            ++defeats;
            ++report.defeats;
        }
        goHome(player);
    }
}

void FreePlayer::climbTower() {
    if (!TowerOblivion::isTowerOblivionUnlocked()) return;
    tapBuilding(player, Building::Tower);
    for (int floor = 0; floor < kFloorsAVisit; ++floor) {
        player.wait(1.2F, 0.1F);
        if (player.find("Fight") == nullptr) return;
        player.tap("Fight");
        // The first defeat ends the climb, and it isn't added to the reported defeats.
        if (!fight()) return player.tap("OK");
        player.tap("Claim");
        clearMessages(player);
    }
}

void FreePlayer::fightHeroicBoss() {
    if (!HeroicTrackPanel::isHeroicTrackUnlocked()) return;
    tapBuilding(player, Building::HeroicTrack);
    for (int round = 0; round < kHeroicFightsAVisit && heroic_track::canFight(); ++round) {
        player.tap("Fight");
        // The outcome doesn't matter here: the reward is claimed and the fight counted either way.
        fight();
        player.tap("CLAIM");
        ++report.heroicFights;
    }
}

}  // namespace test_support

/*
 * Splits deeds from fights, the calendar, the tavern, the jigsaw and the profile into two halves.
 * One half brings a new player to the moment just before the deed and returns it as a Start, or
 * returns a Reach that does so when called. The other half acts on that player, directly or
 * through a returned Perform. Grants of creatures and amounts belong to the first half, so that
 * the second holds little but the touches and waits under test. A performing half relies on the
 * screen that its partner left open, so the two must be run in that order.
 */
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/data/resources.h"
#include "game/events/daily_calendar.h"
#include "game/events/free_claims.h"
#include "game/ui/zeku_score_bar.h"
#include "tests/kills/deeds.h"
#include "tests/support/campaign.h"
#include "tests/support/scenarios.h"

namespace test_support::deeds {

using namespace game;

namespace {

constexpr int kStrongSpecies = 2823;
constexpr int kTeamSize = 6;
constexpr int kThunderox = 3104;
constexpr int kTowerBattle = 16;
constexpr int kHeroicBattle = 10;
constexpr const char* kIdleChest = "btn-rect-cir-transparent.png";
constexpr const char* kCellar = "Sweep the Cellar";

void giveATeam() {
    for (int i = 0; i < kTeamSize; ++i) giveCreature(kStrongSpecies, 100);
}

/// Won, on the result screen.
void fightAndWin(Player& player, FightMode mode) {
    pickStrongestTeam(player, mode);
    // A lost fight leaves no victory to claim, so it stops the set-up here instead of surfacing
    // later as a puzzling failure of the deed.
    if (!fightToResult(player)) throw std::runtime_error("the fight before the claim was lost");
}

void claimAndSettle(Player& player, const char* button) {
    player.tap(button);
    // A reward may raise the player's level, so level-up windows are cleared first, and the last
    // second of play then runs with them out of the way.
    dismissLevelUps(player);
    player.wait(1);
}

/// On the Heroic Track's team picker. A boss with one point of health left falls to the first blow; a fresh one
/// outlasts the team.
Start atTheHeroicPicker(bool toWin) {
    Start player = veteranAt(kHeroicBattle);
    giveCreature(kStrongSpecies, 100);
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    // Written after the call above, so that its first-time values cannot replace this one, and
    // before the building is opened and the fight begins.
    if (toWin) settings().setInt(kKeyHeroicTrackOpponentHealth, 1);
    tapBuilding(*player, Building::HeroicTrack);
    player->step();
    player->tap("Fight");
    return player;
}

/// A creature of level 30 picked for the first quest of the day.
Start atTheTavern() {
    Start player = veteranAt(2);
    reachLevel(15);
    giveCreature(kThunderox, 30);
    tapBuilding(*player, Building::Tavern);
    player->tap(kCellar);
    player->tap("btn-add-troop.png");
    player->wait(0.6F);
    // front() needs at least one match, so the wait above has to be long enough for the list of
    // creatures to appear.
    player->tapAt(player->pointOf(player->findAll("nodeProductInfo").front()));
    player->wait(0.6F);
    return player;
}

}  // namespace

Start atACampaignVictory() {
    Start player = veteranAt(5);
    // Six species, one for each place in a team.
    for (const int species : {2963, 3201, 3302, 3507, 3607, 2892}) giveCreature(species, 200);
    reachLevel(20);
    openTeamSelection(*player);
    fightAndWin(*player, FightMode::Campaign);
    player->wait(1.2F);
    return player;
}

void claimTheVictory(Player& player) {
    claimAndSettle(player, "CLAIM");
}

Start atTheIdleChest() {
    Start player = veteranAt(2);
    tapBuilding(*player, Building::Campaign);
    // The chest is earned by time away, so the player leaves for two hours before it is looked
    // for.
    player->leaveFor(2 * kHour);
    player->waitFor(kIdleChest, 6);
    return player;
}

void claimTheIdleReward(Player& player) {
    claimAndSettle(player, kIdleChest);
}

Start atATowerVictory() {
    Start player = veteranAt(kTowerBattle);
    giveATeam();
    // Stored before the building is tapped, so that whatever the tower reads on opening already
    // has this level.
    settings().setInt("OblivionLevel", 9);
    tapBuilding(*player, Building::Tower);
    player->wait(1.1F);
    player->tap("Fight");
    fightAndWin(*player, FightMode::Tower);
    return player;
}

void claimTheFloor(Player& player) {
    claimAndSettle(player, "Claim");
}

Start atAHeroicVictory() {
    Start player = atTheHeroicPicker(true);
    fightAndWin(*player, FightMode::HeroicTrack);
    return player;
}

void claimTheBoss(Player& player) {
    claimAndSettle(player, "CLAIM");
}

Reach atTheHeroicFight(bool toWin) {
    // Nothing is played until the returned function is called. By then the parameter is gone,
    // which is why toWin is captured by value.
    return [toWin] {
        Start player = atTheHeroicPicker(toWin);
        pickStrongestTeam(*player, FightMode::HeroicTrack);
        player->tap("Fight");
        // The tap only sets the change of scene going, so the fight is polled for. If it never
        // opens, the error carries the current screen, and no deed is tried in the wrong place.
        if (!player->waitUntil([&] { return player->find<FightDragon_Auto>() != nullptr; }, 5)) {
            throw std::runtime_error("no fight opened: " + player->screen());
        }
        return Start(std::move(player));
    };
}

Perform fightOutAndClaim(bool won) {
    return [won](Player& player) {
        // The result must equal the one asked for, so a victory throws when won is false. The same
        // CLAIM button is tapped after either end.
        if (watchToResult(player) != won) throw std::runtime_error("the fight came to the other end");
        claimTheBoss(player);
    };
}

Start atTheCalendar() {
    Start player = veteranAt(2);
    tapBuilding(*player, Building::DailyBonus);
    player->step();
    return player;
}

void checkInAndClaim(Player& player) {
    player.tap("Check In");
    player.wait(0.6F);
    player.tap("Claim");
    player.wait(1);
}

Start atTheCalendarsLastSeconds() {
    Start player = atTheCalendar();
    checkInAndClaim(*player);
    // With 3600 seconds left the clock moves by 3599. One second then remains, and the three
    // seconds of waitForTheCountdown carry the deed across the end of the count. The day's reward
    // is claimed beforehand, so that it is not part of that deed.
    player->moveClock(daily_calendar::countdown().secondsLeft() - 1);
    player->step();
    return player;
}

void waitForTheCountdown(Player& player) {
    player.wait(3);
}

Start atATavernParty() {
    return atTheTavern();
}

void startTheQuest(Player& player) {
    player.tap("Start");
    player.wait(0.5F);
}

Start askedToHurryTheQuest() {
    Start player = atTheTavern();
    player->tap("Start");
    // Set once the quest is running, so that the balance is exactly 5 when the question about
    // hurrying comes up. The question is left open for hurryTheQuest to answer.
    setAmount(ResourceId::Bucks, 5);
    player->tap("Instant");
    return player;
}

void hurryTheQuest(Player& player) {
    player.tap("Yes");
    player.wait(0.5F);
}

Start atAFinishedQuest() {
    Start player = atTheTavern();
    player->tap("Start");
    // The hour is skipped, not played. The game still has to run on before it offers the button,
    // hence the wait.
    player->moveClock(kHour);
    player->waitFor("Complete", 10);
    return player;
}

Perform amidTicks(Perform deed) {
    return [deed = std::move(deed)](Player& player) {
        // An interval of 2.1 seconds holds at least two beats of anything that runs once a second,
        // so such work happens both before and after the deed, in the same run.
        player.wait(2.1F);
        deed(player);
        player.wait(2.1F);
    };
}

void claimTheQuest(Player& player) {
    player.tap("Complete");
    player.tap("Claim");
    player.wait(1);
}

Start atTheLastPieceOfTheJigsaw() {
    Start player = veteranAt(2);
    // Set before the tapping starts, because the six paid pieces have to be met from this balance.
    setAmount(ResourceId::Bucks, 200);
    tapBuilding(*player, Building::Jigsaw);
    // Five free pieces and six paid ones leave one.
    for (int piece = 0; piece < 11; ++piece) player->tap("claim.png");
    return player;
}

/// Two pieces claimed leave three free claims, so that the one due next starts the clock again.
Start atTheJigsawsLastSeconds() {
    Start player = veteranAt(2);
    tapBuilding(*player, Building::Jigsaw);
    for (int piece = 0; piece < 2; ++piece) player->tap("claim.png");
    // Asked for after the two claims, since they decide which piece is due next. If it is 600
    // seconds away, the clock moves by 599 and the deed starts one second short of it.
    player->moveClock(FreeClaims::secondsToNext() - 1);
    player->step();
    return player;
}

/// Until the creature is queued and shown.
void winTheJigsaw(Player& player) {
    player.tap("claim.png");
    player.waitFor("OK");
}

Reach atTheProfile(bool renamedBefore) {
    return [renamedBefore] {
        Start player = veteranAt(2);
        // Chosen before the profile is opened. True marks the free change of name as used, the
        // case for renameForGems with its extra Yes; false is the case for rename, which ends
        // after one button.
        settings().setBool(kKeyProfileNameChangedForFree, renamedBefore);
        setAmount(ResourceId::Bucks, 200);
        player->tap(ZEKUScoreBar::sharedManager()->levelButton);
        player->tap("btn-edit-profile-name.png");
        player->tap("nameField");
        player->type("Ann");
        return Start(std::move(player));
    };
}

void rename(Player& player) {
    player.tap("btn-rect-cir-green-nor-wide.png");
    player.wait(0.5F);
}

void renameForGems(Player& player) {
    player.tap("btn-rect-cir-green-nor-wide.png");
    player.tap("Yes");
    player.wait(0.5F);
}

}  // namespace test_support::deeds

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/village/panel_id.h"
#include "tests/kills/crash_runs.h"
#include "tests/support/player.h"

/// Each deed of the kill test: a launch that plays up to the moment before it, and the deed itself, played on until
/// it is over.
namespace test_support::deeds {

using Start = std::unique_ptr<Player>;
using Reach = std::function<Start()>;
using Perform = std::function<void(Player&)>;

/// Every deed that pays, grants or moves something, each from the moment before it.
[[nodiscard]] const std::vector<Deed>& everyDeed();

/// The stand-in device makes up a new identity for each install; every run of a deed must be on the same device.
[[nodiscard]] Launch sameDevice();
/// A player who has come to that battle, on that device.
[[nodiscard]] Start veteranAt(int battle);

// In the shops.
[[nodiscard]] Start atTheCreatureMarket();
void buyACreature(Player& player);
[[nodiscard]] Start atTheHabitatMarket();
void buyAHabitat(Player& player);
[[nodiscard]] Start atThePackOffer();
void buyAPack(Player& player);
[[nodiscard]] Start atTheChestOffer();
void buyAChest(Player& player);
[[nodiscard]] Start atTheGemShop();
void buyGems(Player& player);
[[nodiscard]] Reach atTheExchange(game::PanelId exchange);
/// Presses the offer with that price, or "Free", and says yes.
[[nodiscard]] Perform takeTheOffer(const char* price);
[[nodiscard]] Start atTheVideo();
void watchAVideo(Player& player);
[[nodiscard]] Start atAWatchedVideo();
void claimTheVideo(Player& player);

// In the care of creatures.
[[nodiscard]] Start atTheSummonPanel();
void summonFive(Player& player);
/// In the tutorial, which sends the player to buy the first offer.
[[nodiscard]] Start atTheTutorialSummon();
void summonInTheTutorial(Player& player);
[[nodiscard]] Start atTheFusionPanel();
void fuse(Player& player);
[[nodiscard]] Start atARunningFusion();
void finishTheFusionAtOnce(Player& player);
[[nodiscard]] Start atACompletedFusion();
void claimTheFusion(Player& player);
[[nodiscard]] Start atTheRewardQueue();
void confirmTheReward(Player& player);
[[nodiscard]] Start atALongRewardQueue();
/// The cross takes every card, those not yet turned over too.
void confirmEveryReward(Player& player);
[[nodiscard]] Start atACreatureCard();
void levelUp(Player& player);
[[nodiscard]] Start atTheEvolution();
void evolve(Player& player);
[[nodiscard]] Start askedToSell();
void sell(Player& player);
/// With an egg chosen, to be set down in the nursery.
[[nodiscard]] Start atTheNursery();
void layTheEgg(Player& player);
[[nodiscard]] Start atAnEggInTheNursery();
void hatchItAtOnce(Player& player);
/// With a hatched egg on its way to a habitat, which blinks to take it.
[[nodiscard]] Start atAHatchedEgg();
void houseTheCreature(Player& player);

// In the modes and events.
[[nodiscard]] Start atACampaignVictory();
void claimTheVictory(Player& player);
[[nodiscard]] Start atTheIdleChest();
void claimTheIdleReward(Player& player);
[[nodiscard]] Start atATowerVictory();
void claimTheFloor(Player& player);
[[nodiscard]] Start atAHeroicVictory();
void claimTheBoss(Player& player);
/// On the Heroic Track's fight as it opens, before its first blow, won or lost.
[[nodiscard]] Reach atTheHeroicFight(bool toWin);
/// Watches the fight to that end, whose last blow wounds or fells the boss, and claims what it pays.
[[nodiscard]] Perform fightOutAndClaim(bool won);
[[nodiscard]] Start atTheCalendar();
void checkInAndClaim(Player& player);
/// With every day claimed, a second before the countdown on screen brings the next.
[[nodiscard]] Start atTheCalendarsLastSeconds();
/// Until a countdown on screen has run out and what it brings is shown.
void waitForTheCountdown(Player& player);
[[nodiscard]] Start atATavernParty();
void startTheQuest(Player& player);
[[nodiscard]] Start askedToHurryTheQuest();
void hurryTheQuest(Player& player);
[[nodiscard]] Start atAFinishedQuest();
void claimTheQuest(Player& player);
/// The deed between two seconds of a countdown on screen before it and two after, each of which stores its time.
[[nodiscard]] Perform amidTicks(Perform deed);
[[nodiscard]] Start atTheLastPieceOfTheJigsaw();
void winTheJigsaw(Player& player);
/// With fewer than five free claims, a second before the next is due.
[[nodiscard]] Start atTheJigsawsLastSeconds();
/// With a name typed in; the first change of name is free.
[[nodiscard]] Reach atTheProfile(bool renamedBefore);
void rename(Player& player);
void renameForGems(Player& player);

}  // namespace test_support::deeds

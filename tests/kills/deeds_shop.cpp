/*
 * Holds the reaching and performing halves for purchases, exchanges and rewarded videos, together
 * with the veteran and the device set-up that the other deeds also start from. Offers come up by
 * chance and cards sit on a wheel, so a reaching half searches for them in loops with a fixed
 * limit. Store purchases then share one path through pay, which taps the card that the reaching
 * half has brought into view.
 */
#include <stdexcept>
#include <string>

#include "engine/io/settings.h"
#include "engine/scene/node.h"
#include "game/app/constants.h"
#include "game/data/resources.h"
#include "game/shop/exchange_panel.h"
#include "game/village/game_hud.h"
#include "tests/kills/deeds.h"
#include "tests/support/builder.h"
#include "tests/support/scenarios.h"

namespace test_support::deeds {

using namespace game;

namespace {

constexpr int kTriesOfTheOffer = 30;
constexpr int kTurnsToACard = 40;
// Has to be empty ground in the Builder's village, since the habitat is set down here.
constexpr Vec2 kFreeGround{95, 105};

/// The offer is a toss of a coin, so it is reopened until it is the right one.
void openOffer(Player& player, const char* title) {
    // If the toss is even, thirty misses in a row come about once in a billion runs, so reaching
    // the throw points to a real change in the offers.
    for (int attempt = 0; attempt < kTriesOfTheOffer; ++attempt) {
        openPanel(PanelId::PackOffer);
        if (player.sees(title)) return;
        tapClose(player);
    }
    throw std::runtime_error(std::string("never saw ") + title);
}

void turnTo(Player& player, const char* card) {
    // The card is looked for before each turn, so one already in view costs no turn. The loop also
    // ends after forty turns without the card, so returning does not prove that it was found.
    for (int turn = 0; turn < kTurnsToACard && player.find(card) == nullptr; ++turn) {
        player.turnWheel(engine::frameSize().center(), -1);
        player.wait(0.3F, 0.1F);
    }
}

/// Pays in the stand-in store, and plays on until the goods are given: a creature waits in the reward queue, whose
/// confirmation is a deed of its own.
void pay(Player& player, const char* card) {
    player.tap(card);
    player.tap("Buy");
    player.wait(1);
}

}  // namespace

Launch sameDevice() {
    // A fixed identifier keeps separate runs of a deed alike, so that it cannot show up as a
    // difference when their results are compared.
    return {.prepare = [](Player&) { settings().setString("deviceUuid", "0123456789abcdef0123456789abcdef"); }};
}

Start veteranAt(int battle) {
    return std::make_unique<Veteran>(battle, sameDevice());
}

Start atTheCreatureMarket() {
    Start player = veteranAt(2);
    settings().setInt(kKeyGoalNo, 3);
    settings().setInt(kKeySummonGoalKey, 1);
    setAmount(ResourceId::Coins, 500);
    tapBuilding(*player, Building::CreatureMarket);
    player->tap("btn-tab-element-1.png");
    return player;
}

void buyACreature(Player& player) {
    player.tap("Bumbulb");
    player.wait(1);
}

Start atTheHabitatMarket() {
    auto player = std::make_unique<Builder>(sameDevice());
    reachLevel(6);
    openPanel(PanelId::HabitatMarket);
    player->wait(0.4F);
    // Chosen and set down: only the last touch pays.
    player->tap("Fern Glade");
    player->carry(player->pointOf("constraction-static.png"), kFreeGround);
    return player;
}

void buyAHabitat(Player& player) {
    player.tap("OK");
    player.wait(1);
}

Start atThePackOffer() {
    Start player = veteranAt(2);
    openOffer(*player, "Pack Offer");
    turnTo(*player, "pack2.png");
    return player;
}

void buyAPack(Player& player) {
    pay(player, "pack2.png");
}

Start atTheChestOffer() {
    Start player = veteranAt(2);
    openOffer(*player, "Chest Offer");
    turnTo(*player, "chest1.png");
    return player;
}

void buyAChest(Player& player) {
    pay(player, "chest1.png");
}

Start atTheGemShop() {
    Start player = veteranAt(2);
    openPanel(PanelId::GemShop);
    player->wait(0.4F);
    return player;
}

void buyGems(Player& player) {
    pay(player, "bucks1.png");
}

Reach atTheExchange(PanelId exchange) {
    return [exchange] {
        Start player = veteranAt(2);
        setAmount(ResourceId::Bucks, 100);
        openPanel(exchange);
        player->wait(0.4F);
        return Start(std::move(player));
    };
}

Perform takeTheOffer(const char* price) {
    // Only the pointer is captured, so the text must outlive the returned function, as a string
    // literal does.
    return [price](Player& player) {
        // The same price may be written elsewhere on the screen, so the search is kept within the
        // exchange panel.
        player.tap(byText(price).within(player.find<ExchangePanel>()));
        // Decided after the price is tapped, from what the screen shows then, so one function
        // serves offers that are claimed and offers that are bought.
        player.tap(player.sees("Claim") ? "Claim" : "Buy");
        player.wait(1);
    };
}

Start atTheVideo() {
    Start player = veteranAt(5);
    tapBuilding(*player, Building::Video);
    player->waitFor("View Ad");
    return player;
}

/// Until its reward is offered: a watched video is owed.
void watchAVideo(Player& player) {
    player.tap("View Ad");
    player.waitFor("Claim & Watch Next");
}

Start atAWatchedVideo() {
    // Watching is part of the set-up here, so that claiming can be tried as a deed of its own.
    Start player = atTheVideo();
    watchAVideo(*player);
    return player;
}

void claimTheVideo(Player& player) {
    player.tap("Claim");
    player.wait(1.5F);
}

}  // namespace test_support::deeds

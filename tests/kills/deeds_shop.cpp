#include <stdexcept>

#include "engine/io/settings.h"
#include "engine/scene/node.h"
#include "game/app/constants.h"
#include "game/data/resources.h"
#include "game/village/game_hud.h"
#include "tests/kills/deeds.h"
#include "tests/support/scenarios.h"

namespace test_support::deeds {

using namespace game;

namespace {

constexpr int kTriesOfTheOffer = 30;
constexpr int kTurnsToACard = 40;

/// The offer is a toss of a coin, so it is reopened until it is the right one.
void openOffer(Player& player, const char* title) {
    for (int attempt = 0; attempt < kTriesOfTheOffer; ++attempt) {
        openPanel(PanelId::PackOffer);
        if (player.sees(title)) return;
        tapClose(player);
    }
    throw std::runtime_error(std::string("never saw ") + title);
}

void turnTo(Player& player, const char* card) {
    for (int turn = 0; turn < kTurnsToACard && player.find(card) == nullptr; ++turn) {
        player.turnWheel(engine::frameSize().center(), -1);
        player.wait(0.3F, 0.1F);
    }
}

/// Pays in the stand-in store, and plays on until the goods are given.
void payAndCollect(Player& player, const char* card) {
    player.tap(card);
    player.tap("Buy");
    player.wait(1);
    tapClose(player);
    player.wait(1);
}

}  // namespace

Launch sameDevice() {
    return {.prepare = [](Player&) { settings().setString("deviceUuid", "0123456789abcdef0123456789abcdef"); }};
}

Start atTheCreatureMarket() {
    auto player = std::make_unique<Veteran>(2, sameDevice());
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

Start atThePackOffer() {
    auto player = std::make_unique<Veteran>(2, sameDevice());
    openOffer(*player, "Pack Offer");
    turnTo(*player, "pack2.png");
    return player;
}

void buyAPack(Player& player) {
    payAndCollect(player, "pack2.png");
}

Start atTheGemShop() {
    auto player = std::make_unique<Veteran>(2, sameDevice());
    openPanel(PanelId::GemShop);
    player->wait(0.4F);
    return player;
}

void buyGems(Player& player) {
    payAndCollect(player, "bucks1.png");
}

}  // namespace test_support::deeds

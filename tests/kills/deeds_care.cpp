#include "game/data/resources.h"
#include "game/village/game_hud.h"
#include "tests/kills/deeds.h"
#include "tests/support/scenarios.h"

namespace test_support::deeds {

using namespace game;

Start atTheSummonPanel() {
    auto player = std::make_unique<Veteran>(5, sameDevice());
    setAmount(ResourceId::Bucks, 200);
    openPanel(PanelId::Summon);
    player->wait(0.4F);
    return player;
}

void summonFive(Player& player) {
    player.tap("multiplepack2.png");
    player.wait(1);
}

}  // namespace test_support::deeds

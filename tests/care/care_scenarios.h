#pragma once

#include "game/care/my_collection.h"
#include "game/care/product_update.h"
#include "game/village/game_hud.h"
#include "tests/support/scenarios.h"

namespace game::care_test {

/// A one-star Mage that evolves twice, and a five-star Warrior.
inline constexpr int kBumbulb = 3101;
inline constexpr int kThunderox = 3104;

/// Opens the collection and taps the card in that place, counted from 0.
inline void openCard(test_support::Player& player, int place = 0) {
    if (MyCollection::sharedManager() == nullptr) openPanel(PanelId::Collection);
    player.wait(0.4F);
    const auto isCard = [place](const Node& node) {
        return node.getName() == "btnProductInfo" && node.getTag() == place;
    };
    player.tap(player.find({"that card", isCard})->getParent());
    player.wait(1);
}

/// The level and the stats of the newest creature, as they are saved.
inline std::string savedNewest(const test_support::Player& player) {
    return player
        .queryRows(
            "SELECT my_level, my_tier, fighter_level, power, attack, defence, health, speed FROM my_product "
            "JOIN my_fighter USING (my_productid) ORDER BY my_productid DESC")
        .at(0);
}

inline std::string asSaved(int level, int tier, const Stats& stats) {
    std::string row = std::to_string(level);
    for (const int value : {tier, level, stats.power, stats.attack, stats.defence, stats.health, stats.speed}) {
        row += "|" + std::to_string(value);
    }
    return row;
}

inline int savedAmount(const test_support::Player& player, ResourceId resource) {
    return player.queryInt("SELECT amount FROM resources WHERE resid = " + std::to_string(toInt(resource)));
}

}  // namespace game::care_test

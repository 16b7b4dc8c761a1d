/*
 * Works out, from the arguments alone, where a battle stands on the road, which boss it shows and
 * whether the tutorial points at it.
 */
#include "game/campaign/map_rules.h"

#include <tuple>

#include "game/battle/fight_rules.h"
#include "game/data/number_entries.h"
#include "game/data/rows/db_battle_info.h"

namespace game {
namespace {

constexpr int kBattlesPerPicture = 10;

}  // namespace

Vec2 roadPosition(std::string_view position, int index, float pictureWidth) {
    const auto point = readNumberPair(position);
    if (!point) return {};
    // Index 12 falls on the second picture: "100,200" with pictures 800 wide gives {900, 200}.
    const int picture = index / kBattlesPerPicture;
    return {static_cast<float>(point->first) + static_cast<float>(picture) * pictureWidth,
            static_cast<float>(point->second)};
}

std::optional<int> bossSpecies(const DBBattleInfo& battle) {
    const auto team = GameApp::componentsSeparatedByString(battle.opponents, ";");
    const int size = static_cast<int>(team.size());
    // The empty team is ruled out first, as `front` needs an entry.
    if (size == 0 || !isBossBattle(FightMode::Campaign, battle.battle_id, size)) return std::nullopt;
    const auto leader = readNumberPair(team.front());
    return leader ? std::optional(leader->first) : std::nullopt;
}

bool tutorialLeadsTo(int index, int goal, int mapStep) {
    const std::tuple state{goal, mapStep, index};
    // Goal, map step and index must all match, so only a map's first three battles can qualify.
    return state == std::tuple{2, 1, 0} || state == std::tuple{5, 1, 1} || state == std::tuple{7, 2, 2};
}

}  // namespace game

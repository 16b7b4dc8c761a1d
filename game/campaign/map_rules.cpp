#include "game/campaign/map_rules.h"

#include <tuple>

#include "engine/base/numbers.h"
#include "game/data/rows/db_battle_info.h"

namespace game {
namespace {

constexpr int kBattlesPerPicture = 10;
constexpr int kFirstBossBattle = 5;
constexpr int kLargestBossTeam = 2;

std::optional<std::pair<int, int>> numberPair(std::string_view text) {
    const auto parts = GameApp::componentsSeparatedByString(text, ",");
    if (parts.size() != 2) return std::nullopt;
    const auto first = parseInt(parts[0]);
    const auto second = parseInt(parts[1]);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

}  // namespace

Vec2 roadPosition(std::string_view position, int index, float pictureWidth) {
    const auto point = numberPair(position);
    if (!point) return {};
    const int picture = index / kBattlesPerPicture;
    return {static_cast<float>(point->first) + static_cast<float>(picture) * pictureWidth,
            static_cast<float>(point->second)};
}

std::optional<int> bossSpecies(const DBBattleInfo& battle) {
    const auto team = GameApp::componentsSeparatedByString(battle.opponents, ";");
    if (battle.battle_id < kFirstBossBattle || team.empty() || std::ssize(team) > kLargestBossTeam) return std::nullopt;
    const auto leader = numberPair(team.front());
    return leader ? std::optional(leader->first) : std::nullopt;
}

bool tutorialLeadsTo(int index, int goal, int mapStep) {
    const std::tuple state{goal, mapStep, index};
    return state == std::tuple{2, 1, 0} || state == std::tuple{5, 1, 1} || state == std::tuple{7, 2, 2};
}

}  // namespace game

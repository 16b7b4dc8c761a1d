#pragma once

#include <string>
#include <vector>

#include "game/data/rows/row.h"

namespace game {

/// A battle of the campaign. The id of the current one is also the battle level that unlocks features.
struct DBBattleInfo : CatalogueRow<DBBattleInfo> {
    static constexpr std::string_view kTableName = "battle_info";
    Columns columns();

    static const std::vector<DBBattleInfo>& getAllBattleInfo() { return all(); }
    static std::vector<DBBattleInfo> getAllBattleInfo(int mapId);

    int battle_id = 0;
    int map_id = 0;
    std::string name = "0";
    /// "x,y" of its node on the battle map.
    std::string position = "0";
    /// Pairs of "species,level" joined by semicolons.
    std::string opponents = "0";
    std::string spare5 = "0";
    /// A reward text of amounts per second.
    std::string idle_rates = "0";
    std::string win_reward = "0";
    std::string spare8 = "0", spare9 = "0";
    /// The suffix of the fight's background picture.
    std::string stage = "0";
};

}  // namespace game

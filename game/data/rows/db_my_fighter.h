#pragma once

#include <string>
#include <vector>

#include "game/data/rows/row.h"
#include "game/data/rows/stats.h"

namespace game {

/// A combatant: the fighting side of an owned creature, or an opponent written for the next fight.
struct DBMyFighter : SaveRow<DBMyFighter>, Stats, FreeTexts {
    static constexpr std::string_view kTableName = "my_fighter";
    Columns columns();

    static constexpr int kOwnedByPlayer = 1;
    static constexpr int kOwnedByOpponent = 2;
    static constexpr int kNoSlot = -1;

    /// By `my_fighterid`, or else by `my_productid`.
    static DBMyFighter create(int id, bool byFighterId = true);
    /// The rows of an ownership in row order; with `inTeamOnly`, just those in the campaign team.
    static std::vector<DBMyFighter> teamMember(int ownership, bool inTeamOnly);
    static bool deleteOpponentDatabase();
    static std::string addInfoString(const std::string& first, const std::string& second);

    /// The slot in a team, 1 to 6, or `kNoSlot`.
    [[nodiscard]] int getFighterOrder(TeamId team) const;
    /// These two save the row.
    bool addFighterInTeam(TeamId team, int slot);
    bool removeFighterFromTeam(TeamId team);

    int my_fighterid = 0;
    int my_productid = 0;
    int productid = 0;
    int battleid = 0;
    std::string fighter_name = "0";
    int fighter_level = 0;
    std::string skills = "0";
    int energy = 0;
    int ownership = 0;
    /// Entries of "team,member,slot" joined by semicolons.
    std::string team_info = "0";
    int winloose_count = 0;
    std::string equipment = "0";
    int locked = 0;
};

}  // namespace game

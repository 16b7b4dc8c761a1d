/*
 * Stores combatants and their team places. A fighter's teams are packed into the one text
 * team_info, which teamEntries parses, withTeamEntry rewrites and getFighterOrder searches. Adding
 * and removing both rebuild that text and then save the row.
 */
#include "game/data/rows/db_my_fighter.h"

#include <fmt/core.h>

#include "game/data/number_entries.h"

namespace game {
namespace {

// Positions of the numbers within an entry; kPartCount comes last so that it equals their count,
// 3.
enum TeamPart { kTeam, kIsMember, kSlot, kPartCount };

std::vector<NumberEntry> teamEntries(const std::string& teamInfo) {
    std::vector<NumberEntry> entries = readNumberEntries(teamInfo, kPartCount);
    // An entry with more than three numbers is not a team entry and is ignored.
    std::erase_if(entries, [](const NumberEntry& entry) { return entry.hasExtraParts; });
    return entries;
}

/// The text with that team's entry rewritten where it stands, or else appended.
std::string withTeamEntry(const std::string& teamInfo, TeamId team, bool isMember, int slot) {
    // The d format writes the bool as 1 or 0; without it the text would hold "true", which is no
    // number.
    const std::string newEntry = fmt::format("{},{:d},{}", team.value, isMember, slot);
    std::string result;
    bool replaced = false;
    // Rebuilds the text from the parsed entries, so whatever teamEntries leaves out is dropped.
    // Taking team 2 out of "1,1,3;2,1,5" gives "1,1,3;2,0,-1".
    for (const NumberEntry& entry : teamEntries(teamInfo)) {
        const bool isOfTeam = entry.numbers[kTeam] == team.value;
        result = DBMyFighter::addInfoString(result, isOfTeam ? newEntry : entry.text);
        replaced = replaced || isOfTeam;
    }
    return replaced ? result : DBMyFighter::addInfoString(result, newEntry);
}

}  // namespace

Columns DBMyFighter::columns() {
    const Columns beforeStats{{"my_fighterid", &my_fighterid}, {"my_productid", &my_productid},
                              {"productid", &productid},       {"battleid", &battleid},
                              {"fighter_name", &fighter_name}, {"fighter_level", &fighter_level}};
    const Columns afterStats{{"skills", &skills},
                             {"energy", &energy},
                             {"ownership", &ownership},
                             {"team_info", &team_info},
                             {"winloose_count", &winloose_count},
                             {"equipment", &equipment},
                             {"locked", &locked}};
    // The stat columns go between the two lists.
    return withFreeTexts(withStats(beforeStats, afterStats));
}

DBMyFighter DBMyFighter::create(int id, bool byFighterId) {
    return byFighterId ? SaveRow::create(id) : selectFirst("WHERE my_productid=?", {id});
}

std::vector<DBMyFighter> DBMyFighter::teamMember(int ownership, bool inTeamOnly) {
    // SQL promises no row order without ORDER BY.
    std::vector<DBMyFighter> fighters = select("WHERE ownership=? ORDER BY my_fighterid", {ownership});
    if (inTeamOnly) {
        // Team membership sits inside a packed text, so it is tested here on the parsed entries
        // and not in the query.
        std::erase_if(fighters, [](const auto& row) { return row.getFighterOrder(FightMode::Campaign) == kNoSlot; });
    }
    return fighters;
}

bool DBMyFighter::deleteOpponentDatabase() {
    return table().remove("WHERE ownership=?", {kOwnedByOpponent});
}

std::string DBMyFighter::addInfoString(const std::string& first, const std::string& second) {
    // An empty first part gets no semicolon, so a list can be built up from an empty string.
    return first.empty() ? second : first + ";" + second;
}

int DBMyFighter::getFighterOrder(TeamId team) const {
    for (const NumberEntry& entry : teamEntries(team_info)) {
        // The member flag must be 1, because a fighter taken out of a team keeps its entry.
        if (entry.numbers[kTeam] == team.value && entry.numbers[kIsMember] == 1) return entry.numbers[kSlot];
    }
    return kNoSlot;
}

bool DBMyFighter::addFighterInTeam(TeamId team, int slot) {
    // Moves a fighter already in the team, as its entry is replaced. Other rows are untouched, so
    // a fighter already in that slot keeps it until its own row changes.
    team_info = withTeamEntry(team_info, team, true, slot);
    return updateDatabase();
}

bool DBMyFighter::removeFighterFromTeam(TeamId team) {
    team_info = withTeamEntry(team_info, team, false, kNoSlot);
    return updateDatabase();
}

}  // namespace game

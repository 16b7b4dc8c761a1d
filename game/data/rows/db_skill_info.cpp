/*
 * Lists the skill columns and resolves a species' skills by reading the id list from its fighter
 * row and looking each id up in the catalogue.
 */
#include "game/data/rows/db_skill_info.h"

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "game/data/rows/db_fighter_info.h"

namespace game {

Columns DBSkillInfo::columns() {
    return {{"skillid", &skillid}, {"skill_name", &skill_name}, {"type", &type}, {"unlock_level", &unlock_level},
            {"prices", &prices},   {"attacks", &attacks},       {"c1", &c1},     {"c2", &c2}};
}

std::vector<DBSkillInfo> DBSkillInfo::skillsForProduct(int productId) {
    std::vector<DBSkillInfo> skills;
    const std::string ids = DBFighterInfo::create(productId).skill_ids;
    for (const std::string& piece : GameApp::componentsSeparatedByString(ids, ",")) {
        // For "4,x,9" the result holds skills 4 and 9 and the log names x, so positions can differ
        // from those in the list.
        if (const std::optional<int> id = parseInt(piece)) {
            skills.push_back(create(*id));
        } else {
            logError("Skipped the malformed skill \"{}\" of species {}", piece, productId);
        }
    }
    return skills;
}

}  // namespace game

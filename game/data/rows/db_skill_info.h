#pragma once

#include <string>
#include <vector>

#include "game/data/rows/row.h"

namespace game {

/// A skill: its name, and how its effect is placed on screen.
struct DBSkillInfo : CatalogueRow<DBSkillInfo> {
    static constexpr std::string_view kTableName = "skills";
    Columns columns();

    /// One row for each id that the species lists; an id without a row gives one with `skillid` 0.
    static std::vector<DBSkillInfo> skillsForProduct(int productId);

    int skillid = 0;
    std::string skill_name;
    int type = 0;
    int unlock_level = 0;
    std::string prices;
    std::string attacks;
    /// Decides whether the effect is mirrored.
    std::string c1;
    /// The effect's place, "x,y" in percent.
    std::string c2;
};

}  // namespace game

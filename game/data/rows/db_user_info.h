#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// The player. The level follows the experience: every write of the row checks it.
struct DBUserInfo : SaveRow<DBUserInfo> {
    static constexpr std::string_view kTableName = "users";
    Columns columns();

    static DBUserInfo create(int uid);

    /// Writes the row, applies a level rise with its gift and its show, and refreshes the resource bar.
    bool updateDatabase();
    bool addExperience(int amount);
    void setExpCurrentAndRemain();
    [[nodiscard]] bool isAtTopLevel() const;
    /// How full an experience bar is.
    [[nodiscard]] float experiencePercent() const;

    int uid = 0;
    std::string UDID = "NoDeviceId";
    /// Level grants add up here. What the player can spend is in `Resources`.
    int coins = 0;
    int bucks = 0;
    int experience = 0;
    int active_screenid = 0;
    int level = 0;
    int last_visited = 0;

    /// Experience gained inside this level, and the level's whole length. At the top level the two are equal.
    int expCurrent = 0;
    int expSpan = 0;

private:
    /// Brings the level in line with the experience; true when that was a rise.
    bool updateLevel();
    /// Within a commit, puts the launch's player back as it is now if the commit fails.
    void rememberForUndo() const;
};

}  // namespace game

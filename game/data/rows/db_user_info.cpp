/*
 * Keeps the player's row, level and experience bar in step whenever the row is written.
 * updateDatabase stores the row, lets updateLevel look up the level that the experience has
 * reached, and then recomputes the two bar values, which are not columns. addExperience takes the
 * same path inside its own commit. For the launch's player, a snapshot taken beforehand lets a
 * failed commit restore memory as well.
 */
#include "game/data/rows/db_user_info.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/data/resources.h"
#include "game/data/rows/db_level_info.h"
#include "game/ui/zeku_score_bar.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kFoodGiftLevel = 3;
constexpr int kFoodGift = 110;

}  // namespace

Columns DBUserInfo::columns() {
    return {{"uid", &uid},
            {"UDID", &UDID},
            {"coins", &coins},
            {"bucks", &bucks},
            {"experience", &experience},
            {"active_screenid", &active_screenid},
            {"level", &level},
            {"last_visited", &last_visited}};
}

DBUserInfo DBUserInfo::create(int uid) {
    DBUserInfo player = SaveRow::create(uid);
    if (player.uid != 0) player.setExpCurrentAndRemain();
    return player;
}

bool DBUserInfo::updateDatabase() {
    bool rose = false;
    const bool saved = saveTogether([&] {
        rememberForUndo();
        if (!SaveRow::updateDatabase()) return false;
        rose = updateLevel();
        return true;
    });
    setExpCurrentAndRemain();
    ZEKUScoreBar::sharedManager()->updateScoreBar();
    // There is no HUD yet while the launch stores the player, which rises without a show. A level reached by an action
    // that is then refused is taken back with it, so the panel waits for the commit.
    if (saved && rose && app().gameHud) {
        afterCommit([] {
            // The HUD is looked up again, as it may have gone by the time an outer commit
            // finishes.
            if (app().gameHud) app().gameHud->loadStorePanel(PanelId::LevelUp);
        });
    }
    return saved;
}

bool DBUserInfo::addExperience(int amount) {
    return saveTogether([&] {
        // Taken before the sum, so that an undo brings back the old experience: going from 100 to
        // 120 remembers 100 here and 120 in updateDatabase, and undoing newest first ends at 100.
        rememberForUndo();
        experience = saturate(static_cast<long long>(experience) + amount);
        return updateDatabase();
    });
}

void DBUserInfo::rememberForUndo() const {
    // Only the player of this launch lasts long enough to be put back.
    if (app().user.get() != this) return;
    whenUndone([before = *this] {
        if (!app().user) return;
        *app().user = before;
        ZEKUScoreBar::sharedManager()->updateScoreBar();
    });
}

bool DBUserInfo::updateLevel() {
    const DBLevelInfo reached = DBLevelInfo::reachedWith(experience);
    if (reached.levelid == 0 || reached.levelid == level) return false;

    // The level can also fall, when the experience no longer reaches it; then no coins or bucks
    // are taken back.
    const bool rises = reached.levelid > level;
    // Works on a copy, so a failed write leaves this object as it was.
    DBUserInfo changed = *this;
    changed.level = reached.levelid;
    if (rises) {
        changed.coins = saturate(static_cast<long long>(coins) + reached.coins);
        changed.bucks = saturate(static_cast<long long>(bucks) + reached.bucks);
    }
    const bool saved = saveTogether([&] {
        // The base write bypasses this class's updateDatabase, which would start another level
        // check and refresh the bar.
        if (!changed.SaveRow::updateDatabase()) return false;
        if (rises && changed.level == kFoodGiftLevel)
            Resources::sharedManager().addResource(ResourceId::Food, kFoodGift);
        return true;
    });
    if (saved) *this = changed;
    return saved && rises;
}

void DBUserInfo::setExpCurrentAndRemain() {
    const DBLevelInfo current = DBLevelInfo::create(level);
    const DBLevelInfo next = DBLevelInfo::create(saturate(level + 1LL));
    const long long start = current.levelid != 0 ? current.experience : 1;
    // With level 4 starting at 300, level 5 at 500 and 350 experience, expCurrent is 50 and
    // expSpan 200, a quarter of the bar.
    expCurrent = level <= 1 ? experience : saturate(experience - start);
    if (next.levelid != 0) {
        expSpan = saturate(next.experience - start);
    } else {
        expSpan = expCurrent = std::max(expCurrent, 1);
    }
}

bool DBUserInfo::isAtTopLevel() const {
    return DBLevelInfo::create(saturate(level + 1LL)).levelid == 0;
}

float DBUserInfo::experiencePercent() const {
    constexpr float kFull = 100;
    return expSpan > 0 ? kFull * static_cast<float>(expCurrent) / static_cast<float>(expSpan) : kFull;
}

}  // namespace game

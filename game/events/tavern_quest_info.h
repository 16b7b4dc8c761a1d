#pragma once

#include <vector>

#include "game/data/rows/db_my_tavern_quest_info.h"
#include "game/data/rows/db_tavern_quest_info.h"

namespace game {

/// A tavern quest as it stands for the player: its catalogue row paired with the row of its start, if there is one.
struct TavernQuestInfo {
    enum class State { Offered, Running, Complete, Claimed };

    static constexpr int kRotationDays = 5;
    static constexpr int kNotCounted = -100;

    static TavernQuestInfo create(DBTavernQuestInfo quest, DBMyTavernQuestInfo myQuest);
    /// The key of the quest's latest start that is either today's or still unclaimed; 0 when there is none.
    static int getMyQuestIdForQuest(int questId, int dayNo);
    /// In catalogue order.
    static std::vector<TavernQuestInfo> getAllQuestInfo();
    /// What the board lists on a tavern day: that day's offers, and every started quest until it is claimed.
    static std::vector<TavernQuestInfo> getAllQuestInfo(int tavernDay);
    static bool deleteDatabase(int myQuestId) { return DBMyTavernQuestInfo::deleteDatabase(myQuestId); }

    bool updateDatabase() { return myQuestInfo.updateDatabase(); }
    void reloadMyQuestInfo();

    /// Both follow from the time of the start alone, so they are right after any absence.
    [[nodiscard]] int secondsLeftAt(int now) const;
    [[nodiscard]] State stateAt(int now) const;
    /// Brings `questSecondsLeft` and `isCompleteShown` up to that time.
    void countDownTo(int now);

    DBTavernQuestInfo questInfo;
    DBMyTavernQuestInfo myQuestInfo;
    // What the board last showed of it.
    int questSecondsLeft = kNotCounted;
    bool isCompleteShown = false;
};

}  // namespace game

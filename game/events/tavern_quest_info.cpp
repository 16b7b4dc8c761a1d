/*
 * Pairs each catalogue quest with the row of its start and derives from the two what the board
 * lists and how far a quest has come. getAllQuestInfo builds the pairs and its overload filters
 * them by day. State and time left are computed from the saved start and a given clock value, and
 * countDownTo keeps the result for display.
 */
#include "game/events/tavern_quest_info.h"

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/time_units.h"

namespace game {
namespace {

// Maps a day onto 1 to kRotationDays: day 7 gives 2, and day 5, whose remainder is 0, gives 5.
int rotationDayOf(int tavernDay) {
    const int day = tavernDay % TavernQuestInfo::kRotationDays;
    return day > 0 ? day : day + TavernQuestInfo::kRotationDays;
}

}  // namespace

TavernQuestInfo TavernQuestInfo::create(DBTavernQuestInfo quest, DBMyTavernQuestInfo myQuest) {
    return {.questInfo = std::move(quest), .myQuestInfo = std::move(myQuest)};
}

int TavernQuestInfo::getMyQuestIdForQuest(int questId, int dayNo) {
    return DBMyTavernQuestInfo::selectFirst(
               "WHERE quest_id=? AND (my_quest_day_no=? OR (my_quest_day_no>=? AND is_rewarded=0)) "
               "ORDER BY my_quest_id DESC",
               {questId, settings().getInt(kKeyCurrentDayOfTavernQuest), dayNo})
        .my_quest_id;
}

std::vector<TavernQuestInfo> TavernQuestInfo::getAllQuestInfo() {
    std::vector<TavernQuestInfo> quests;
    for (const DBTavernQuestInfo& quest : DBTavernQuestInfo::all()) {
        quests.emplace_back(create(quest, {})).reloadMyQuestInfo();
    }
    return quests;
}

std::vector<TavernQuestInfo> TavernQuestInfo::getAllQuestInfo(int tavernDay) {
    return rowsWhere(getAllQuestInfo(), [tavernDay](const TavernQuestInfo& quest) {
        // A start claimed today is still found by the query, so the quest is dropped here and its
        // offer does not come back the same day.
        if (quest.myQuestInfo.my_quest_id != 0) return quest.myQuestInfo.is_rewarded != 1;
        return quest.questInfo.day_no == rotationDayOf(tavernDay);
    });
}

void TavernQuestInfo::reloadMyQuestInfo() {
    myQuestInfo = DBMyTavernQuestInfo::create(getMyQuestIdForQuest(questInfo.quest_id, questInfo.day_no));
}

int TavernQuestInfo::secondsLeftAt(int now) const {
    // The sum is done in long long, as hours times seconds could overflow an int. A 2 hour quest
    // started at 1000 has 0 left at 8200, which stateAt counts as complete.
    return saturate(static_cast<long long>(questInfo.quest_time) * kSecondsPerHour + myQuestInfo.starting_time - now);
}

TavernQuestInfo::State TavernQuestInfo::stateAt(int now) const {
    if (myQuestInfo.my_quest_id == 0) return State::Offered;
    if (myQuestInfo.is_rewarded == 1) return State::Claimed;
    return myQuestInfo.is_forced == 1 || secondsLeftAt(now) < 1 ? State::Complete : State::Running;
}

void TavernQuestInfo::countDownTo(int now) {
    const State state = stateAt(now);
    questSecondsLeft = state == State::Offered ? kNotCounted : secondsLeftAt(now);
    isCompleteShown = state == State::Complete;
}

}  // namespace game

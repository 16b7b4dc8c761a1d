/*
 * Runs the tavern's daily list of quests: it picks the list by a stored day number, counts down to
 * the next day and opens the popups that act on a quest. On opening, the day is brought up to date
 * before the quests are loaded, and the loaded list then decides which creatures are stranded.
 * After that, update() runs every frame, moves the timers and swaps the list when the day ends.
 * The table, the popups and the button tags all refer to quests by their index in questInfos, so a
 * change to that list must be followed by a rebuild of the rows.
 */
#include "game/events/tavern_quest.h"

#include <algorithm>

#include "engine/base/event_watch.h"
#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/data/product_data.h"
#include "game/data/rows/db_user_info.h"
#include "game/data/rows/table.h"
#include "game/events/busy_marker.h"
#include "game/events/force_complete_tavern_quest.h"
#include "game/events/tavern_quest_cancel_panel.h"
#include "game/events/tavern_quest_reward_panel.h"
#include "game/events/tavern_quest_row.h"
#include "game/events/tavern_quest_start_panel.h"
#include "game/ui/alert_view.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace game {
namespace {

constexpr std::string_view kKeyTavernSeeded = "tavernQuest";
constexpr std::string_view kRowName = "questRow";
constexpr int kQuestsPerDay = 5;
constexpr int kLockedAlertTag = 1;
constexpr int kListZ = 5;
constexpr int kPopupZ = 10;
constexpr float kTimerGap = 5;

int currentDay() {
    return settings().getInt(kKeyCurrentDayOfTavernQuest);
}

// The sum is made as a long long, so that it cannot overflow an int before saturate() narrows it.
void advanceDay() {
    settings().setInt(kKeyCurrentDayOfTavernQuest, saturate(currentDay() + 1LL));
}

// The first number is the quests still listed, so it falls as they are dropped: one gone from five
// reads "(4 / 5)". kQuestsPerDay is just the total in this text and does not limit the list.
std::string resetCaption(std::size_t rows) {
    return "Your quests (" + std::to_string(rows) + " / " + std::to_string(kQuestsPerDay) + ") will be reset after";
}

}  // namespace

TavernQuest* TavernQuest::create() {
    return build<TavernQuest>();
}

void TavernQuest::loadTavernQuestPanel() {
    if (isTavernQuestUnlocked()) {
        openPanel(PanelId::Tavern);
    } else {
        AlertView::ask("Sorry !!!", "Unlocks at User Level " + std::to_string(getTavernQuestUnlockLevel()), {"OK"},
                       nullptr, kLockedAlertTag);
    }
}

bool TavernQuest::isTavernQuestUnlocked() {
    return app().user->level >= getTavernQuestUnlockLevel() || village()->developerMode;
}

void TavernQuest::releaseAllTroopUsedInQuest(int questId) {
    // The whole party at once, or within the caller's commit.
    static_cast<void>(saveTogether([questId] {
        for (ProductData* creature : ProductData::sortAllProductData(1)) {
            if (busyMarkerOf(*creature) == questId) setBusyMarker(*creature, kNoQuest);
        }
        return true;
    }));
}

void TavernQuest::setTimer(Label* label, int seconds) {
    label->setText(getClockTimeString(seconds));
}

bool TavernQuest::init() {
    initWithTouch();
    loadFullScreen("Tavern", kReplaceTavernQuestPath + "bg-tavern-quest.jpg");

    // The order of these four steps matters. Seeding sets day 1 and starts the countdown that the
    // catch-up reads; the catch-up may advance the day that picks the quests; and the release
    // compares creatures with the quests just loaded.
    if (!settings().getBool(kKeyTavernSeeded)) setInitialUserDefaultDataForTavern();
    setVariablesForUpdate();
    loadQuestInfos();
    releaseStrandedTroops();

    loadQuestTable();
    loadResetLine();
    scheduleEveryFrame("update", [this](float) { update(); });
    return true;
}

void TavernQuest::setInitialUserDefaultDataForTavern() {
    // Only that the first day began: lost to a power cut, the next opening begins it anew.
    saveBookkeeping([this] {
        settings().setInt(kKeyCurrentDayOfTavernQuest, 1);
        resetCountdown.restart(Holds::Bookkeeping);
        settings().setBool(kKeyTavernSeeded, true);
    });
}

void TavernQuest::setVariablesForUpdate() {
    // However many whole days went by, they count as one. The odd hours may bring another, in the same commit.
    resetCountdown.catchUp(
        [](int days) {
            // Three days away on day 4 lead to day 5 here, not to day 7.
            if (days >= 1) advanceDay();
        },
        [this] { resetTimer(); });
}

void TavernQuest::loadQuestInfos() {
    questInfos = TavernQuestInfo::getAllQuestInfo(currentDay());
}

/// A game that ended with the picker open has left creatures marked for a quest that never started.
void TavernQuest::releaseStrandedTroops() const {
    static_cast<void>(saveTogether([this] {
        for (ProductData* creature : ProductData::sortAllProductData(1)) {
            const auto holdsCreature = [questId = busyMarkerOf(*creature)](const TavernQuestInfo& quest) {
                return quest.myQuestInfo.quest_id == questId;
            };
            // A creature stays busy only if its marker equals the id of a loaded quest. Run before
            // loadQuestInfos(), this would find no match and free the creatures of running quests
            // too.
            if (isBusy(*creature) && std::ranges::none_of(questInfos, holdsCreature)) {
                // Every opening frees them, so a cut before this, after the day that the opening brought, loses
                // nothing.
                engine::commitsApartBecause("the tavern frees stranded creatures at every opening");
                setBusyMarker(*creature, kNoQuest);
            }
        }
        return true;
    }));
}

void TavernQuest::loadQuestTable() {
    const Size frame = addSprite(this, kReplaceTavernQuestPath + "all-quests-back.png",
                                 {.at = panelSize.center() + scaled(0, -60), .scale = uiScale()})
                           ->getScaledSize();
    questTable =
        add(TableView::create(this, {frame.width, frame.height - 60 * uiScale()}, ScrollView::Direction::Vertical),
            {.at = panelSize.center() + Vec2{-frame.width / 2, 0} + scaled(20, -275), .z = kListZ});
}

void TavernQuest::loadResetLine() {
    const float s = uiScale();
    resetInfoLabel = add(createHeadline(resetCaption(questInfos.size()), 25 * s), {.z = kListZ});
    resetTimerLabel = resetInfoLabel->add(createHeadline("24 : 00 : 00", 25),
                                          {.scale = s, .name = "resetTimerLabel", .anchor = Vec2{0, 0.5F}});
    // The timer hangs to the right of the caption, so the caption moves left by half of the gap
    // and timer width, which centres the two as one line. The placeholder text gives the width to
    // measure.
    const float timerRoom = kTimerGap * s + resetTimerLabel->getScaledSize().width;
    resetInfoLabel->setPosition(topBar->getPosition() + Vec2{-timerRoom / 2, -60 * s});
    placeResetTimer();
}

// The timer is a child of the caption and starts just past its right edge, so this must run again
// after each change of the caption's text.
void TavernQuest::placeResetTimer() {
    const Size caption = resetInfoLabel->getContentSize();
    resetTimerLabel->setPosition({caption.width + kTimerGap * uiScale(), caption.height / 2});
}

int TavernQuest::numberOfCells(TableView* /*table*/) {
    return static_cast<int>(questInfos.size());
}

Size TavernQuest::cellSize(TableView* /*table*/) {
    return TavernQuestRow::kSize * uiScale();
}

// A cell may still hold an earlier row, which goes first. The new row's name is how updateRows()
// finds it again.
void TavernQuest::fillCell(TableView* /*table*/, Node* cell, int index) {
    cell->removeAllChildren();
    cell->add(getTavernQuestNode(index), {.scale = uiScale(), .name = kRowName});
}

Node* TavernQuest::getTavernQuestNode(int index) {
    TavernQuestInfo& quest = questInfos.at(index);
    // Brings the quest up to the present before the row is built from it, so that the row does not
    // start with an old time or state.
    quest.countDownTo(GameApp::getTime());
    return build<TavernQuestRow>(this, quest, index);
}

void TavernQuest::reloadRows() {
    questTable->reloadData();
}

// Later quests move down by one: without index 1, the old index 2 becomes 1. The rows are rebuilt
// at once, since a button with an old tag would open the wrong quest.
void TavernQuest::dropQuest(int index) {
    questInfos.erase(questInfos.begin() + index);
    showNewList();
}

void TavernQuest::showNewList() {
    // The reload comes before the offset is read, so that the scroll position fits the new number
    // of rows.
    reloadRows();
    questTable->setContentOffset(questTable->getMinOffset());
    resetInfoLabel->setText(resetCaption(questInfos.size()));
    placeResetTimer();
}

void TavernQuest::update() {
    // When the time runs out, resetTimer() has to advance the day before resetQuest() loads the
    // list, or the old day's quests would come back. The label below then shows the new countdown.
    if (resetCountdown.tick([this] { resetTimer(); }) < 1) resetQuest();
    setTimer(resetTimerLabel, resetCountdown.secondsLeft());
    updateRows();
}

void TavernQuest::updateRows() {
    const int now = GameApp::getTime();
    // Collected over the whole loop, so that several quests finishing in one frame cost one
    // reload, and the cells are not replaced while the loop still visits them.
    bool rowsAreStale = false;
    for (int index = 0; index < std::ssize(questInfos); ++index) {
        TavernQuestInfo& quest = questInfos[index];
        const bool wasComplete = quest.isCompleteShown;
        quest.countDownTo(now);
        rowsAreStale = rowsAreStale || quest.isCompleteShown != wasComplete;

        // A quest whose row has no cell at the moment still counts down; only its label is
        // skipped.
        const Node* cell = questTable->cellAt(index);
        if (cell != nullptr) cell->child<TavernQuestRow>(kRowName)->showSecondsLeft(quest.questSecondsLeft);
    }
    if (rowsAreStale) reloadRows();
}

void TavernQuest::resetQuest() {
    // The open popup holds a pointer into questInfos, so it is abandoned before the list is
    // replaced.
    if (popup && popup->isInScene()) {
        // After the new day's commit: a cut between leaves the picker's creatures marked for a quest that never
        // started, which the next opening frees.
        engine::commitsApartBecause("the tavern frees stranded creatures at every opening");
        popup->abandon();
    }
    loadQuestInfos();
    showNewList();
}

// Day and countdown change together: a new day without a restart would leave the countdown
// expired.
void TavernQuest::resetTimer() {
    advanceDay();
    resetCountdown.restart();
}

// Shared by the four button callbacks, whose sender's tag is the quest's index. The popup receives
// the address of the list's own element, not a copy, so it must not use that pointer after a quest
// is erased or the list is reloaded. The member keeps the latest popup for resetQuest() to
// abandon.
template <class Popup>
void TavernQuest::openPopup(int index) {
    popup = add(Popup::create(&questInfos.at(index), index), {.z = kPopupZ});
}

void TavernQuest::questButtonCallBack(Node* sender) {
    openPopup<TavernQuestStartPanel>(sender->getTag());
}

void TavernQuest::forceQuestCompleteCallBack(Node* sender) {
    openPopup<ForceCompleteTavernQuest>(sender->getTag());
}

void TavernQuest::cancelQuestCallBack(Node* sender) {
    openPopup<TavernQuestCancelPanel>(sender->getTag());
}

void TavernQuest::collectRewardCallBack(Node* sender) {
    openPopup<TavernQuestRewardPanel>(sender->getTag());
}

}  // namespace game

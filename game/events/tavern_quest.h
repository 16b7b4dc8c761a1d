#pragma once

#include <vector>

#include "engine/widgets/table_view.h"
#include "game/app/stored_countdown.h"
#include "game/app/time_units.h"
#include "game/events/tavern_quest_info.h"
#include "game/ui/store_panel.h"

namespace game {

class TavernQuestPopup;

/// The tavern's board: today's offers and every quest that is under way or waits for its claim.
///
/// Nothing runs while it is closed. Opening accounts for the absence, and from then on each frame reads the clock.
class TavernQuest : public StorePanel, public TableDataSource {
public:
    static TavernQuest* create();
    /// Opens the board, or says at which level it unlocks.
    static void loadTavernQuestPanel();
    [[nodiscard]] static bool isTavernQuestUnlocked();
    static constexpr int getTavernQuestUnlockLevel() { return 15; }
    static void releaseAllTroopUsedInQuest(int questId);
    static void setTimer(Label* label, int seconds);

    bool init();
    /// Builds the rows anew, where they are.
    void reloadRows();
    /// Takes a claimed quest off the list.
    void dropQuest(int index);

    // The rows' buttons, each tagged with its row's index.
    void questButtonCallBack(Node* sender);
    void forceQuestCompleteCallBack(Node* sender);
    void cancelQuestCallBack(Node* sender);
    void collectRewardCallBack(Node* sender);

    [[nodiscard]] int numberOfCells(TableView* table) override;
    [[nodiscard]] Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    void setInitialUserDefaultDataForTavern();
    void setVariablesForUpdate();
    void loadQuestInfos();
    void releaseStrandedTroops() const;
    void loadQuestTable();
    void loadResetLine();
    void placeResetTimer();
    Node* getTavernQuestNode(int index);
    /// The list has other quests than before: back to its top, with the new count in the caption.
    void showNewList();

    void update();
    void updateRows();
    /// Shows the new day's list, once `resetTimer` has begun the day.
    void resetQuest();
    void resetTimer();

    template <class Popup>
    void openPopup(int index);

    StoredCountdown resetCountdown{kKeyLastTavernQuestUpdateTime, kKeyExtraSecondsTavernQuest, kSecondsPerDay};
    std::vector<TavernQuestInfo> questInfos;
    Label* resetInfoLabel = nullptr;
    Label* resetTimerLabel = nullptr;
    TableView* questTable = nullptr;
    /// It points into `questInfos`, so it has to close before that list is replaced.
    Weak<TavernQuestPopup> popup;
};

}  // namespace game

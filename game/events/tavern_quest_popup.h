#pragma once

#include "game/events/tavern_quest_info.h"
#include "game/ui/store_panel.h"

namespace game {

class TavernQuest;

/// A window that the board opens over itself for one of its quests: the picker, or one of the three dialogs.
class TavernQuestPopup : public StorePanel {
public:
    /// Closes it with nothing done, as the daily reset must.
    virtual void abandon() { removeFromParent(); }

protected:
    void initForQuest(TavernQuestInfo* quest, int index, std::string_view title);
    /// A message over the buttons "No", which only closes the window, and "Yes".
    void loadQuestion(std::string_view message, Button::Callback onYes);
    /// Closes it after it has changed the quest's saved row, which the board then shows.
    void closeWithChange();
    [[nodiscard]] TavernQuest* board() const;

    /// The entry of the board's list, and its place there.
    TavernQuestInfo* questInfo = nullptr;
    int questIndex = 0;

private:
    void noButtonCallBack() { removeFromParent(); }
};

}  // namespace game

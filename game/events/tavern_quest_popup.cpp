/*
 * Holds what the quest windows share: the board's entry with its index, the titled frame, the Yes
 * and No question, and the way back to the board.
 */
#include "game/events/tavern_quest_popup.h"

#include "game/events/tavern_quest.h"

namespace game {

void TavernQuestPopup::initForQuest(TavernQuestInfo* quest, int index, std::string_view title) {
    initWithTouch();
    questInfo = quest;
    questIndex = index;
    loadPopupWindow(title, kTitleDrop);
}

void TavernQuestPopup::loadQuestion(std::string_view message, Button::Callback onYes) {
    const float s = uiScale();
    add(createHeadline(message, 35)->box({600, 200}), {.at = panelSize.center() + scaled(0, 75), .scale = s});

    Menu* answers = add(Menu::create(), {.at = panelSize.center() + scaled(0, -100)});
    const auto addAnswer = [&](std::string_view caption) {
        return answers->add(createButtonWithTitle(kReplaceButtonPath + "btn-rect-cir-green-nor.png", caption, 30),
                            {.scale = 1.5F * s});
    };
    addAnswer("No")->onPress([this](Node*) { noButtonCallBack(); });
    addAnswer("Yes")->onPress(std::move(onYes));
    answers->alignInRow(10 * s);
}

void TavernQuestPopup::closeWithChange() {
    // The board is reached through the parent, so its rows have to be rebuilt before this window
    // leaves it.
    board()->reloadRows();
    removeFromParent();
}

TavernQuest* TavernQuestPopup::board() const {
    // The cast is unchecked: a window must be added directly to the TavernQuest itself, not to a
    // node inside it.
    return static_cast<TavernQuest*>(getParent());
}

}  // namespace game

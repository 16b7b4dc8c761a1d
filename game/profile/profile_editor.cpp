/*
 * Gives the profile's editors their window and their way back. The cross button and a finished
 * edit both end in returnToProfile, which opens the profile first and removes the editor last, as
 * removal may destroy it.
 */
#include "game/profile/profile_editor.h"

#include "game/village/game_hud.h"

namespace game {

void ProfileEditor::initEditor(std::string_view title) {
    initWithTouch();
    loadPopupWindow(title);
    crossButton->onPress([this](Node*) { crossButtonCallBack(); });
}

void ProfileEditor::returnToProfile() {
    openPanel(PanelId::Profile);
    removeFromParent();
}

void ProfileEditor::crossButtonCallBack() {
    playSound("market-cross.mp3");
    returnToProfile();
}

}  // namespace game

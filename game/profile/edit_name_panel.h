#pragma once

#include <string>

#include "engine/widgets/text_field.h"
#include "game/profile/profile_editor.h"
#include "game/ui/alert_view.h"

namespace game {

/// Renames the player: free the first time, and for gems ever after.
class EditNamePanel : public ProfileEditor, public AlertViewDelegate {
public:
    static EditNamePanel* create();

    bool init();
    void alertViewCallBack(int alertTag, int buttonIndex) override;

private:
    void loadProfileNameInfo();
    void loadEditButton();
    void makeEditButtonFreeIfAvailable();
    void textFieldEvent(TextField* sender, TextField::Event event);
    void editButtonCallBack();

    Button* editButton = nullptr;
    Weak<Sprite> gemIcon;
    Label* priceLabel = nullptr;
    std::string typedName;
};

}  // namespace game

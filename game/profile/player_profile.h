#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The player's name, avatar, level and experience. It reads them when it opens, so the two editors take its place on
/// the HUD and open it anew when they are done.
class PlayerProfile : public StorePanel {
public:
    static PlayerProfile* create();

    bool init();

private:
    void addProfileInfo();
    void addName();
    void addAvatar();
    void addExperience();

    void editProfileNameBtAction() { addEditProfileNamePanel(); }
    void avatarBtAction() { addAvatarSelectionPanel(); }
    void addEditProfileNamePanel();
    void addAvatarSelectionPanel();
    void giveWayTo(StorePanel* editor);
};

}  // namespace game

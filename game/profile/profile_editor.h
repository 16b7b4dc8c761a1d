#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// A window that changes one thing about the profile. However it ends, the profile comes back.
class ProfileEditor : public StorePanel {
protected:
    void initEditor(std::string_view title);
    void returnToProfile();

private:
    void crossButtonCallBack();
};

}  // namespace game

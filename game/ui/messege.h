#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The guide's welcome to a new player, which stands for the tutorial's first goal. A touch anywhere closes it.
class Messege : public StorePanel {
public:
    static Messege* create();

    bool init();

private:
    void loadMessage();
    void loadCharacter();
    void loadSpineCharacter();
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace game

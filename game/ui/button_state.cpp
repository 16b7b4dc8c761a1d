/*
 * Switches a button's presses and grey shader together, leaving its tint and running actions
 * alone.
 */
#include "game/ui/button_state.h"

#include "game/ui/store_panel.h"

namespace game {

void setButtonUsable(Button* button, bool usable) {
    button->setEnabled(usable);
    if (usable) {
        StorePanel::resetShader(button->getNormalImage());
    } else {
        StorePanel::addShader(button->getNormalImage());
    }
}

}  // namespace game

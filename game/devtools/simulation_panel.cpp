#include "game/devtools/simulation_panel.h"

namespace game {

SimulationPanel* SimulationPanel::create() {
    return build<SimulationPanel>();
}

bool SimulationPanel::init() {
    initWithTouch();
    loadBackgroundColor();
    loadCrossButton();
    return true;
}

}  // namespace game

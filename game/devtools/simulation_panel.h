#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// The developer menu: a row of buttons, each of which opens a panel over it. No screen of the game leads here.
class SimulationPanel : public StorePanel {
public:
    static SimulationPanel* create();

    bool init();

private:
    void loadSimulationButtion();
    static void simulationCallBack(Node* sender);
};

}  // namespace game

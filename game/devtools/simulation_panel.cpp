/*
 * Builds a row of buttons from a table of titles and panels, and opens the panel that belongs to
 * the pressed one. The button's tag is the only link between the two, so a new entry needs no more
 * than a line in the table and its new count.
 */
#include "game/devtools/simulation_panel.h"

#include <array>

#include "game/village/game_hud.h"

namespace game {
namespace {

struct Entry {
    const char* title;
    PanelId panel;
};

/// A button's tag is its place here, counted from 1.
constexpr std::array<Entry, 7> kEntries{{
    {"Fight", PanelId::FightSimulation},
    {"Auto\nReward", PanelId::IdleReward},
    {"Fight\nWin Loose", PanelId::ResultSimulation},
    {"Summon", PanelId::CreatureMarket},
    {"Level\nUpdate", PanelId::UpgradeSimulation},
    {"Choose\nTeam", PanelId::Team},
    {"My\nDragon", PanelId::Collection},
}};

}  // namespace

SimulationPanel* SimulationPanel::create() {
    return build<SimulationPanel>();
}

bool SimulationPanel::init() {
    if (!StorePanel::init()) return false;
    loadBackground();
    loadSimulationButtion();
    return true;
}

void SimulationPanel::loadSimulationButtion() {
    Menu* row = add(Menu::create(), {.at = panelSize.center()});
    int tag = 0;
    for (const Entry& entry : kEntries) {
        Button* button =
            createButtonWithTitle(kReplaceSimulationPath + "btn-product-cell.png", entry.title, 15 * uiScale());
        // Counted up before use, so the first entry, "Fight", gets tag 1.
        row->add(button->onPress(simulationCallBack), {.tag = ++tag});
    }
    row->alignInRow(20 * uiScale());
}

void SimulationPanel::simulationCallBack(Node* sender) {
    // Takes the 1 off again: tag 6 leads to index 5, the team panel.
    const PanelId panel = kEntries[sender->getTag() - 1].panel;
    // The fight mode is shared by the whole app and may be left over from another fight, so it is
    // set before the panel opens.
    if (panel == PanelId::Team) app().fightMode = FightMode::Campaign;
    openPanel(panel);
}

}  // namespace game

#pragma once

#include "engine/scene/node.h"
#include "game/app/prelude.h"
#include "game/village/panel_id.h"

namespace game {

/// The layer above the village. It hosts the resource bar, every panel and every dialog, and opens panels by id.
class GameHud : public Node {
public:
    static constexpr int kPanelZ = 1;
    static constexpr int kMessageZ = 2;
    static constexpr int kPopupZ = 3;
    static constexpr int kRewardZ = 100;
    static constexpr int kDialogZ = 1000;

    static GameHud* create();

    bool init();
    /// The router. The panel is on the HUD when it returns; an id without a panel does nothing.
    void loadStorePanel(PanelId id);
    void loadJigsaw(bool asPopup);
    /// Removes the context action bar, when one is shown.
    static void resetScoreBar();

    void showFreeGemButton();
    void loadProductAnimTestButton();

private:
    void CallAfterLoad();
    void callAfterSomeTimes();
    void loadStaticButton();
    void staticButtonCallBack(Node* sender);
    void animTestBtnCallBack();
    void loadMarket(PanelId content);

    Size windowSize;
};

/// The running game's HUD.
[[nodiscard]] GameHud* hud();

/// Short for the running HUD's `loadStorePanel`.
void openPanel(PanelId id);

}  // namespace game

#pragma once

#include <optional>

#include "game/ui/store_panel.h"
#include "game/village/panel_id.h"

namespace game {

/// The market's frame. It shows one content at a time: the creatures, the habitats or the gem bundles.
class MarketPanel : public StorePanel {
public:
    static MarketPanel* create();
    /// The open market, or else a new one for the router to add.
    static MarketPanel* sharedManager();

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;
    /// Asking for the content that is already shown changes nothing.
    void loadPanel(PanelId id);

private:
    void loadStoreMenu();
    void storeMenuCallBack(const Node* sender);
    /// Unlike other panels, the market leaves the village's red dots as they are.
    void crossCallBack();

    Weak<Menu> storeMenu;
    std::optional<PanelId> contentId;
    Weak<Node> content;
};

}  // namespace game

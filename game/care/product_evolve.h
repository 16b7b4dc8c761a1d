#pragma once

#include "game/data/product_data.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

/// The pop-up over the detail panel that shows what the next tier brings and costs. It takes the price, and leaves
/// the evolution itself to the panel.
class ProductEvolve : public StorePanel, public AlertViewDelegate {
public:
    /// Null when the selected creature has no next tier.
    static ProductEvolve* create();

    bool init();
    void alertViewCallBack(int alertTag, int buttonIndex) override;

private:
    void loadScoreBar();
    void loadEvolveInfo();
    [[nodiscard]] Node* loadEvolveInfo(std::string_view name, int current, int evolved) const;
    void loadEvolvePrice();
    void loadEvolveButton();
    void loadProductBody();

    static void coinBuyCallBack(Node* sender);
    void evolveCallBack();
    void reportEvolution() const;
    void explainShortage();

    const ProductData* creature = nullptr;
    DBFighterEvolve nextEvolve;
};

}  // namespace game

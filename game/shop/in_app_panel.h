#pragma once

#include "game/shop/purchase_panel.h"

namespace game {

/// The gem shop. It stays open after a purchase.
class InAppPanel : public PurchasePanel {
public:
    static InAppPanel* create();

    bool init();

private:
    void fillCard(Node* card, const InAppUnit& unit) override;
};

}  // namespace game

#pragma once

#include "game/shop/purchase_panel.h"

namespace game {

/// Offers the ten packs or the ten chests, by the toss of a coin. A purchase ends on the reward panel.
class PackChestOffer : public PurchasePanel {
public:
    static PackChestOffer* create();

    bool init();
    void provideContentForTransaction(const std::string& productId) override;

private:
    void fillCard(Node* card, const InAppUnit& unit) override;

    bool showsChests = false;
};

}  // namespace game

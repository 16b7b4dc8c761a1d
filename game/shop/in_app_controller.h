#pragma once

#include "game/app/game_app.h"
#include "services/purchases.h"

namespace game {

/// Hears how the game's purchases end.
class InAppController : public services::PurchaseListener {
public:
    static InAppController& sharedManager() { return GameApp::shared<InAppController>(); }

    void onPurchaseSuccess(const std::string& /*productId*/) override {}
    void onPurchaseFailure(const std::string& /*productId*/, const std::string& /*message*/) override {}
    void onPurchaseCancelled(const std::string& /*productId*/) override {}
};

}  // namespace game

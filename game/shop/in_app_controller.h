#pragma once

#include "game/app/game_app.h"
#include "services/purchases.h"

namespace game {

/// The panel that started a purchase, and grants it.
class InAppControllerDelegate {
public:
    virtual ~InAppControllerDelegate() = default;
    virtual void provideContentForTransaction(const std::string& /*productId*/) {}
};

/// Runs purchases, one at a time behind a modal overlay. Every success is granted exactly once: through the delegate
/// while that is still on screen, and otherwise here.
class InAppController : public services::PurchaseListener {
public:
    static InAppController& sharedManager() { return GameApp::shared<InAppController>(); }

    /// Credits a product and queues its creature. An id that is not in the catalogue gives nothing.
    static void provideContentForTransaction(const std::string& productId);

    /// The panel, an `InAppControllerDelegate`, that gets the next answer.
    void setDelegate(Node* panel) { delegate = panel; }
    void startPurchase(const std::string& productId);

    void onPurchaseSuccess(const std::string& productId) override;
    void onPurchaseFailure(const std::string& /*productId*/, const std::string& /*message*/) override { stopLoading(); }
    void onPurchaseCancelled(const std::string& /*productId*/) override { stopLoading(); }

private:
    void startLoading();
    void stopLoading();
    void removeOverlay();

    Weak<Node> delegate;
    Weak<Node> loadingOverlay;
};

}  // namespace game

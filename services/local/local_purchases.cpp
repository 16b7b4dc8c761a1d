/*
 * Asks about each purchase in a box and reports the choice to the listener. The report is timed by
 * the overlay, not by the box, because the box is gone by then.
 */
#include "services/local/local_purchases.h"

#include "services/local/overlay_box.h"

namespace services {

void LocalPurchases::purchase(const std::string& productId) {
    OverlayBox* box = OverlayBox::open("Practice store", {600, 310});
    box->addShape({30, 168, 540, 58}, 12, {24, 22, 44});
    box->addText(productId, 23, OverlayBox::kAccent, {300, 197});
    box->addText("No money is charged.", 23, OverlayBox::kFaintText, {300, 130});

    const auto choose = [this, box, productId](Outcome outcome) {
        // The id is held by copy, as the caller's string may be gone when the answer comes; this
        // object must still exist then. The box is removed last because its buttons hold this
        // closure.
        overlay().runAfter(answerDelay, [this, outcome, productId] { report(outcome, productId); });
        box->removeFromParent();
    };
    box->addButton("Cancel", OverlayBox::kNeutral, {190, 58}, [choose] { choose(Outcome::Cancelled); });
    // The flag is read at the press, not when the box opens.
    box->addButton("Buy", OverlayBox::kConfirm, {410, 58},
                   [this, choose] { choose(failing ? Outcome::Failure : Outcome::Success); });
}

void LocalPurchases::report(Outcome outcome, const std::string& productId) const {
    if (listener == nullptr) return;
    switch (outcome) {
        case Outcome::Success: listener->onPurchaseSuccess(productId); break;
        case Outcome::Failure: listener->onPurchaseFailure(productId, "The payment was declined."); break;
        case Outcome::Cancelled: listener->onPurchaseCancelled(productId); break;
    }
}

}  // namespace services

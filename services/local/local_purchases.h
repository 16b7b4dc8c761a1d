#pragma once

#include "services/purchases.h"

namespace services {

/// Stands in for a store: it asks in a box whether to buy, and charges nothing.
class LocalPurchases : public Purchases {
public:
    void init() override {}
    void setListener(PurchaseListener* newListener) override { listener = newListener; }
    void purchase(const std::string& productId) override;

    /// While set, Buy ends in a failure, as with a declined card.
    void setFailing(bool fails) { failing = fails; }
    /// How long after the player's choice the answer comes.
    void setAnswerDelay(float seconds) { answerDelay = seconds; }

private:
    enum class Outcome { Success, Failure, Cancelled };

    void report(Outcome outcome, const std::string& productId) const;

    PurchaseListener* listener = nullptr;
    bool failing = false;
    float answerDelay = 0;
};

}  // namespace services

#pragma once

#include <string>

namespace services {

/// Hears how a purchase ended: exactly one call for each request, on a later frame, with the id as it was asked for.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onPurchaseSuccess(const std::string& productId) = 0;
    virtual void onPurchaseFailure(const std::string& productId, const std::string& message) = 0;
    virtual void onPurchaseCancelled(const std::string& productId) = 0;
};

/// The platform's store. Every product is a consumable, so nothing is ever restored.
class Purchases {
public:
    virtual ~Purchases() = default;

    virtual void init() = 0;
    /// The listener is not owned; null for none.
    virtual void setListener(PurchaseListener* listener) = 0;
    virtual void purchase(const std::string& productId) = 0;
};

}  // namespace services

#pragma once

#include <vector>

#include "game/shop/exchange_terms.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

/// Sells one resource for gems, as three cards. It asks before it charges, and sends a player who is short of gems to
/// the gem shop.
class ExchangePanel : public StorePanel, public AlertViewDelegate {
public:
    void alertViewCallBack(int alertTag, int buttonIndex) override;

protected:
    bool init(const ExchangeTerms& exchangeTerms);
    virtual void buyCallBack(int offer);
    /// Within the exchange's commit, once the offer is paid for and credited: what follows from it. What shows it
    /// waits for `afterCommit`.
    virtual void onExchanged(int offer) = 0;
    [[nodiscard]] const ExchangeOffer& offerAt(int offer) const;

    /// In offer order. Each has the gem "costSpr" and the price "costLbl".
    std::vector<Button*> buyButtons;

private:
    void addOfferCard(int offer);
    void exchange();

    ExchangeTerms terms{};
    int selectedOffer = 0;
};

}  // namespace game

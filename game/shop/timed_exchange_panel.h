#pragma once

#include "game/shop/exchange_panel.h"
#include "game/shop/exchange_period.h"

namespace game {

/// An exchange that is rationed by an `ExchangePeriod`: offers that were taken are grey, under a countdown to their
/// return.
class TimedExchangePanel : public ExchangePanel {
protected:
    explicit TimedExchangePanel(const ExchangePeriod::Keys& keys) : period(keys) {}

    bool init(const ExchangeTerms& exchangeTerms);
    void buyCallBack(int offer) override;
    void onExchanged(int offer) override;

private:
    /// Makes the buttons and the countdown agree with the period.
    void showPeriod();
    void showBuyButton(Button* button);
    void addResetTimer();
    void removeResetTimer();
    void setFreeClaimTimer(int seconds);
    void update();

    ExchangePeriod period;
    /// Null while no period runs.
    Label* refreshLabel = nullptr;
    Label* refreshTimerLabel = nullptr;
};

}  // namespace game

#pragma once

#include "game/shop/timed_exchange_panel.h"

namespace game {

/// Sells food for gems.
class ConvertFood : public TimedExchangePanel {
public:
    static ConvertFood* create();

    ConvertFood();
    bool init();

private:
    void onExchanged(int offer) override;
};

}  // namespace game

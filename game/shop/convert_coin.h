#pragma once

#include "game/shop/timed_exchange_panel.h"

namespace game {

/// Sells coins for gems.
class ConvertCoin : public TimedExchangePanel {
public:
    static ConvertCoin* create();

    ConvertCoin();
    bool init();
};

}  // namespace game

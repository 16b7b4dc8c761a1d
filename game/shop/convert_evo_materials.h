#pragma once

#include "game/shop/exchange_panel.h"

namespace game {

/// Sells evolution materials for gems, for as long as the gems last.
class ConvertEvoMaterials : public ExchangePanel {
public:
    static ConvertEvoMaterials* create();

    bool init();

private:
    void onExchanged(int offer) override;
};

}  // namespace game

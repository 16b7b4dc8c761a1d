#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// A dimmed cover that takes every touch while a purchase is in progress.
class LoadingLayer : public StorePanel {
public:
    static LoadingLayer* create();

    bool init();
};

}  // namespace game

#pragma once

#include "game/ui/zeku_score_bar.h"

namespace game {

/// The campaign hub's own status bar: it leaves room for the close button, and shows only coins and food.
class HubScoreBar : public ZEKUScoreBar {
public:
    static HubScoreBar* create();

    bool init();
    /// Where in the window claimed coins, food or experience fly to.
    [[nodiscard]] Vec2 placeOf(ResourceId resource) const;

private:
    Node* coinBar = nullptr;
    Node* foodBar = nullptr;
};

}  // namespace game

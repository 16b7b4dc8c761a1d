#pragma once

#include "game/data/map_data.h"
#include "game/ui/store_panel.h"

namespace game {

/// The fight scene. It reads the fight inputs of `GameApp`, and ends by opening the result screen, which removes it.
class FightDragon_Auto : public StorePanel {
public:
    static FightDragon_Auto* create();

    bool init();
    /// A lost Heroic fight draws a new reward at each call.
    [[nodiscard]] std::string resourcesRewardAmount(bool win) const;

    /// The fight's map, with its battle selected. A Heroic fight selects none, and its map's kind is the fight mode.
    std::unique_ptr<MapData> mapData;
};

}  // namespace game

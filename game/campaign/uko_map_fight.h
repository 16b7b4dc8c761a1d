#pragma once

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

/// The endless fight on the campaign hub's stage. Its origin is the middle of its frame.
class UKOMapFight : public Node {
public:
    static UKOMapFight* create();
};

}  // namespace game

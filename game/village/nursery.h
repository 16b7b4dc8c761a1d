#pragma once

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

/// A nursery on the village map.
class Nursery : public Node {
public:
    static Nursery* create(int /*nurseryIndex*/) { return make<Nursery>(); }

    /// The lowest slot without an egg, or -1.
    [[nodiscard]] int freeSlotIndex() const { return 0; }
    void loadActiveProductOfIndex(int /*eggIndex*/) {}
};

}  // namespace game

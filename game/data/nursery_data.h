#pragma once

#include "engine/scene/handle.h"
#include "game/data/rows/db_active_decor.h"
#include "game/data/rows/db_decor_info.h"

namespace game {

class Nursery;

/// A placed nursery joined with its type. The static functions are the registry behind `GameApp::nurseries`.
struct NurseryData {
    static NurseryData create(int activeDecorId);

    static void addNurseryData(int activeDecorId);

    /// Gives the newest nursery its map node, while the village builds map objects.
    static void loadNurseryObject();
    void loadNursery(int index);

    DBActiveDecor activeDecor;
    DBDecorInfo decorInfo;
    Weak<Nursery> nurseryNode;
};

}  // namespace game

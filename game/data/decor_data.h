#pragma once

#include "engine/base/geometry.h"
#include "game/data/rows/db_active_decor.h"
#include "game/data/rows/db_decor_info.h"

namespace game {

/// A placed decoration joined with its type. The static functions are the registry behind `GameApp::decors`.
struct DecorData {
    static DecorData create(int activeDecorId);

    /// Rebuilds `GameApp::nurseries` too.
    static void reloadDecorData();
    static void addDecorData(int activeDecorId);
    /// Places a decoration or a nursery; `extra` is the creature of an egg stand. False when nothing was saved.
    static bool createDecorInDatabase(int decorId, Vec2 tile, int extra);

    DBActiveDecor activeDecor;
    DBDecorInfo decorInfo;
};

}  // namespace game

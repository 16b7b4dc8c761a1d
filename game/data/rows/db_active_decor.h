#pragma once

#include "game/data/rows/row.h"

namespace game {

/// A decoration or nursery placed on a village screen.
struct DBActiveDecor : SaveRow<DBActiveDecor> {
    static constexpr std::string_view kTableName = "active_decor";
    Columns columns();

    /// Counts every screen.
    static int numberOfDecorid(int decorId);
    static bool deleteDatabase(int activeDecorId);
    bool updateDatabase();

    int active_decorid = 0;
    int decorid = 0;
    int screenid = 0;
    int positionx = 0;
    int positiony = 0;
    int zindex = 0;
    int tilex = 0;
    int tiley = 0;
    /// A nursery's number of egg slots.
    int roadID = 0;
    /// Anything but 0 keeps it out of the village.
    int c2 = 0;
    int c3 = 0, c4 = 0;
    /// The creature shown on an egg stand.
    int c5 = 0;
    int c6 = 0;
};

}  // namespace game

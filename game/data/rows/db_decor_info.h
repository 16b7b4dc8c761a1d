/*
 * Describes a decoration type as a catalogue row, along with the fixed ids by which code can
 * recognise nurseries and egg stands.
 */
#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// A type of decoration. The nursery is one of them.
struct DBDecorInfo : CatalogueRow<DBDecorInfo> {
    static constexpr std::string_view kTableName = "decor";
    Columns columns();

    // This one is a decorid, while the two below are values of themeid, so they are not
    // interchangeable.
    static constexpr int kNurseryId = 986;
    static constexpr int kNurseryTheme = 985;
    static constexpr int kEggStandTheme = 975;

    int decorid = 0;
    std::string category = "No Cat";
    int themeid = 0;
    std::string name = "NO Name";
    int bucks_price = 0;
    int coin_price = 0;
    int spare6 = 0, spare7 = 0, spare8 = 0;
    int width = 0;
    int height = 0;
    int build_experience = 0;
};

}  // namespace game

#pragma once

#include "game/data/rows/row.h"

namespace game {

/// What a hit of one element is multiplied by against another.
struct DBElementFactor : CatalogueRow<DBElementFactor> {
    static constexpr std::string_view kTableName = "element_factor";
    Columns columns();

    /// A pair without a row leaves the damage as it is.
    static DBElementFactor create(int attackerElement, int defenderElement);

    int eleid = 0;
    int elementid1 = 0;
    int elementid2 = 0;
    double factor = 1.0;
};

}  // namespace game

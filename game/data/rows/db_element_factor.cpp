/*
 * Looks up the damage multiplier for an attacking and a defending element in the catalogue.
 */
#include "game/data/rows/db_element_factor.h"

namespace game {

Columns DBElementFactor::columns() {
    return {{"eleid", &eleid}, {"elementid1", &elementid1}, {"elementid2", &elementid2}, {"factor", &factor}};
}

DBElementFactor DBElementFactor::create(int attackerElement, int defenderElement) {
    for (const DBElementFactor& row : all()) {
        // Direction matters: a row for 1 against 2 says nothing about 2 against 1.
        if (row.elementid1 == attackerElement && row.elementid2 == defenderElement) return row;
    }
    return {};
}

}  // namespace game

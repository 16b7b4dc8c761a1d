/*
 * Describes a map as a catalogue row and offers the whole catalogue by reference or the maps of
 * one kind as copies.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/rows/row.h"

namespace game {

/// A map of battles.
struct DBMapInfo : CatalogueRow<DBMapInfo> {
    static constexpr std::string_view kTableName = "map_info";
    Columns columns();

    // A value of kind, to be passed to getAllMapInfo.
    static constexpr int kCampaignKind = 1;

    static const std::vector<DBMapInfo>& getAllMapInfo() { return all(); }
    static std::vector<DBMapInfo> getAllMapInfo(int kind);

    int map_id = 0;
    std::string name = "0";
    int kind = 0;
};

}  // namespace game

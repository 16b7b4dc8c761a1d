#pragma once

#include <string>
#include <vector>

#include "game/app/ids.h"

namespace game {

/// The reward of one day of the calendar.
struct DailyBonusData {
    /// Types 1 to 3 are resources, and 4 to 7 creatures of two to five stars. Any other pays nothing.
    enum Type { kBucks = 1, kFood, kEvoMaterials, kFirstCreature, kLastCreature = 7 };

    /// The days in order: as many as the file has, which is none when it cannot be read.
    static std::vector<DailyBonusData> loadBonusDataFromJSON();

    [[nodiscard]] bool isResource() const { return type >= kBucks && type <= kEvoMaterials; }
    [[nodiscard]] bool isCreature() const { return type >= kFirstCreature && type <= kLastCreature; }
    [[nodiscard]] ResourceId resource() const;
    /// 0 for a resource.
    [[nodiscard]] int stars() const { return type >= kFirstCreature ? type - 2 : 0; }

    /// Only a note for whoever edits the file: an entry's place decides its day.
    int day = 0;
    int type = 0;
    int quantity = 0;
};

}  // namespace game

#pragma once

#include <string_view>

namespace game {

// The tutorial's state in the settings: the current goal, and how far each screen has led the player.
inline constexpr std::string_view kKeyGoalNo = "goalNo";
inline constexpr std::string_view kKeySummonGoalKey = "summonGoalKey";
inline constexpr std::string_view kKeyMyCollectionGoalKey = "myCollectionGoalKey";
inline constexpr std::string_view kKeyProductUpdateGoalKey = "productUpdateGoalKey";
inline constexpr std::string_view kKeyMapDesignGoalKey = "mapDesignGoalKey";
inline constexpr std::string_view kKeyDailyBonusGoalKey = "dailyBonusGoalKey";

}  // namespace game

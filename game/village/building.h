#pragma once

namespace game {

/// The village's main menu. The values are the buildings' node tags.
enum class Building {
    Campaign = 1,
    Team = 2,
    Collection = 3,
    CreatureMarket = 4,
    Tower = 5,
    Fusion = 6,
    Tavern = 7,
    DailyBonus = 8,
    HeroicTrack = 9,
    GemShop = 10,
    Jigsaw = 11,
    Video = 12,
    /// A HUD button rather than a building.
    IdleReward = 13,
};

}  // namespace game

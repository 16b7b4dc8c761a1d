#pragma once

namespace game {

/// What `GameHud::loadStorePanel` can open.
enum class PanelId {
    CreatureDetail = 1,
    Summon = 2,
    RewardQueue = 3,
    IdleReward = 4,
    Team = 5,
    Collection = 6,
    BattleMap = 7,
    DailyBonus = 8,
    Fusion = 9,
    GemShop = 10,
    LevelUp = 11,
    CreatureMarket = 12,
    HabitatMarket = 13,
    CampaignHub = 14,
    Video = 15,
    FoodExchange = 16,
    HeroicTrack = 17,
    CoinExchange = 18,
    MaterialExchange = 19,
    Profile = 20,
    AnimationViewer = 21,
    MarketGemShop = 22,
    Tavern = 23,
    DeveloperMenu = 101,
    FightSimulation = 102,
    /// The developer menu asks for it, but there is no such panel.
    ResultSimulation = 103,
    UpgradeSimulation = 104,
    PackOffer = 105,
};

}  // namespace game

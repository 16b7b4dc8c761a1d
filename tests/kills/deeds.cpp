/*
 * Lists the deeds of the kill test as one table, so that a test can run through them by name. A
 * row gives the name, the start that plays up to the deed, and the function that performs it, in
 * the order of Deed's fields. The functions are declared in deeds.h and grouped by area of the
 * game.
 */
#include "tests/kills/deeds.h"

namespace test_support::deeds {

// The table is built on the first call and lives until the program ends, so the reference and
// pointers to its rows stay valid.
const std::vector<Deed>& everyDeed() {
    // Plain function names are stored without being called. Entries with arguments, such as
    // takeTheOffer("20") or amidTicks(hurryTheQuest), call a factory while the table is built and
    // store the function it returns. Starts may serve several rows: atTheCalendar leads to both
    // DailyBonus and DailyBonusAmidTicks, which differ in the wrapper round the same deed. A new
    // row needs its own name, since PrintTo shows nothing else of a deed.
    static const std::vector<Deed> deeds{
        {"MarketCreature", atTheCreatureMarket, buyACreature},
        {"MarketHabitat", atTheHabitatMarket, buyAHabitat},
        {"Pack", atThePackOffer, buyAPack},
        {"Chest", atTheChestOffer, buyAChest},
        {"GemBundle", atTheGemShop, buyGems},
        {"CoinExchange", atTheExchange(game::PanelId::CoinExchange), takeTheOffer("20")},
        {"FreeCoins", atTheExchange(game::PanelId::CoinExchange), takeTheOffer("Free")},
        {"FoodExchange", atTheExchange(game::PanelId::FoodExchange), takeTheOffer("20")},
        {"FreeFood", atTheExchange(game::PanelId::FoodExchange), takeTheOffer("Free")},
        {"MaterialExchange", atTheExchange(game::PanelId::MaterialExchange), takeTheOffer("30")},
        {"WatchVideo", atTheVideo, watchAVideo},
        {"VideoClaim", atAWatchedVideo, claimTheVideo},
        {"Summon", atTheSummonPanel, summonFive},
        {"TutorialSummon", atTheTutorialSummon, summonInTheTutorial},
        {"Fuse", atTheFusionPanel, fuse},
        {"FusionInstant", atARunningFusion, finishTheFusionAtOnce},
        {"FusionClaim", atACompletedFusion, claimTheFusion},
        {"RewardQueue", atTheRewardQueue, confirmTheReward},
        {"RewardQueueCross", atALongRewardQueue, confirmEveryReward},
        {"LevelUp", atACreatureCard, levelUp},
        {"Evolution", atTheEvolution, evolve},
        {"Sale", askedToSell, sell},
        {"Egg", atTheNursery, layTheEgg},
        {"HatchAtOnce", atAnEggInTheNursery, hatchItAtOnce},
        {"Housing", atAHatchedEgg, houseTheCreature},
        {"CampaignClaim", atACampaignVictory, claimTheVictory},
        {"IdleClaim", atTheIdleChest, claimTheIdleReward},
        {"TowerClaim", atATowerVictory, claimTheFloor},
        {"HeroicClaim", atAHeroicVictory, claimTheBoss},
        {"HeroicFightWon", atTheHeroicFight(true), fightOutAndClaim(true)},
        {"HeroicFightLost", atTheHeroicFight(false), fightOutAndClaim(false)},
        {"DailyBonus", atTheCalendar, checkInAndClaim},
        {"TavernStart", atATavernParty, startTheQuest},
        {"TavernSpeedUp", askedToHurryTheQuest, hurryTheQuest},
        {"TavernClaim", atAFinishedQuest, claimTheQuest},
        {"TavernSpeedUpAmidTicks", askedToHurryTheQuest, amidTicks(hurryTheQuest)},
        {"DailyBonusAmidTicks", atTheCalendar, amidTicks(checkInAndClaim)},
        {"Jigsaw", atTheLastPieceOfTheJigsaw, winTheJigsaw},
        {"DailyBonusNextDay", atTheCalendarsLastSeconds, waitForTheCountdown},
        {"JigsawFreeClaimDue", atTheJigsawsLastSeconds, waitForTheCountdown},
        {"FreeRename", atTheProfile(false), rename},
        {"Rename", atTheProfile(true), renameForGems},
    };
    return deeds;
}

}  // namespace test_support::deeds

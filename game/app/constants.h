/*
 * Gives shared names to relative paths and settings keys. Code appends a file name to a folder or
 * passes a key to the settings; nothing here is computed or checked, so a path that matches no
 * file shows only when the file is looked up. Each is a std::string, so + joins it to a literal
 * directly, and inline, so the source files share one object instead of each building its own
 * copy. Nested folders are written out in full, not built from their parent, so renaming a parent
 * means editing each line that contains it.
 */
#pragma once

#include <string>

// The folders of the asset tree, and the settings keys that more than one feature names. The keys are in players'
// saves, so their spelling is fixed.

namespace game {

// Folders end in a slash so that a file name can follow at once: kReplaceSoundPath +
// "background.mp3" gives "Replace/Sound/background.mp3". Without it the two would run together as
// "Replace/Soundbackground.mp3".
inline const std::string kFontsPath = "fonts/";
// A whole file path, so nothing is appended to it. It repeats the text of kFontsPath, and the two
// must change together.
inline const std::string kFontFile = "fonts/PoetsenOne-Regular.ttf";
// The launch reads the shipped scores.sqlite from directly under this folder, both to start a save
// where there is none and to copy the game data afresh each time. If it cannot be read there, the
// launch ends with a StartupError.
inline const std::string kReplacePath = "Replace/";
inline const std::string kReplaceSoundPath = "Replace/Sound/";
inline const std::string kReplaceSoundFightPath = "Replace/Sound/Fight/";
inline const std::string kReplaceSoundFightPowerPath = "Replace/Sound/Fight/Power/";
// A new name for this folder touches ten lines, from here to kReplaceStoreTabPath.
inline const std::string kReplaceStorePath = "Replace/Store/";
inline const std::string kReplaceStoreProductUpdatePath = "Replace/Store/ProductUpdate/";
inline const std::string kReplaceStoreProductUpdateCardLevelBackPath = "Replace/Store/ProductUpdate/CardLevelBack/";
inline const std::string kReplaceStoreMessegePath = "Replace/Store/Messege/";
inline const std::string kReplaceStoreProductInfoPath = "Replace/Store/ProductInfo/";
inline const std::string kReplaceStoreChooseTeamPath = "Replace/Store/ChooseTeam/";
inline const std::string kReplaceStoreDailyBonusPath = "Replace/Store/DailyBonus/";
inline const std::string kReplaceStoreButtonPath = "Replace/Store/Button/";
inline const std::string kReplaceStoreLevelUpPath = "Replace/Store/LevelUp/";
inline const std::string kReplaceStoreTabPath = "Replace/Store/Tab/";
inline const std::string kReplaceButtonPath = "Replace/Button/";
inline const std::string kReplaceAdmobPath = "Replace/Admob/";
// GameApp::directoryForProduct appends the product id and a slash: 2821 gives
// "Replace/SkeletalAnimation/Animal/2821/". The FrontFace folder lies among these and cannot
// collide with one, because ids are written as digits.
inline const std::string kReplaceSkeletalAnimationAnimalPath = "Replace/SkeletalAnimation/Animal/";
inline const std::string kReplaceSkeletalAnimationAnimalFrontFacePath = "Replace/SkeletalAnimation/Animal/FrontFace/";
inline const std::string kReplaceSkeletalAnimationOtherPath = "Replace/SkeletalAnimation/Other/";
inline const std::string kReplaceSkeletalAnimationPowerPath = "Replace/SkeletalAnimation/Power/";
inline const std::string kReplaceSkeletalAnimationSpinePath = "Replace/SkeletalAnimation/Spine/";
inline const std::string kReplaceUKOMapPath = "Replace/UKOMap/";
inline const std::string kReplaceFightPath = "Replace/Fight/";
inline const std::string kReplaceFightStagePath = "Replace/Fight/Stage/";
inline const std::string kReplaceFightWinLoosePath = "Replace/Fight/WinLoose/";
inline const std::string kReplaceFightMapDesignPath = "Replace/Fight/MapDesign/";
inline const std::string kReplaceFightTowerOblivionPath = "Replace/Fight/TowerOblivion/";
inline const std::string kReplaceFightFighterLevelPath = "Replace/Fight/FighterLevel/";
inline const std::string kReplaceFightHeroicTrackPath = "Replace/Fight/HeroicTrack/";
inline const std::string kReplaceSimulationPath = "Replace/Simulation/";
inline const std::string kReplaceInAppPurchasePath = "Replace/InAppPurchase/";
inline const std::string kReplaceElementPath = "Replace/Element/";
inline const std::string kReplaceElementFlagPath = "Replace/Element/Flag/";
inline const std::string kReplaceElementIconPath = "Replace/Element/Icon/";
inline const std::string kReplaceElementLevelBGPath = "Replace/Element/LevelBG/";
inline const std::string kReplaceThemePath = "Replace/Theme/";
inline const std::string kReplaceThemeIslandPath = "Replace/Theme/Island/";
inline const std::string kReplaceProductLandPath = "Replace/ProductLand/";
inline const std::string kReplaceDecorPath = "Replace/Decor/";
inline const std::string kReplaceDecorNurseryPath = "Replace/Decor/Nursery/";
inline const std::string kReplaceDecorEggStandPath = "Replace/Decor/EggStand/";
// Separate from kReplaceProductLandPath and kReplaceElementIconPath; its parent "Replace/Icon/"
// has no constant.
inline const std::string kReplaceIconProductLandPath = "Replace/Icon/ProductLand/";
inline const std::string kReplaceAvatarIconsPath = "Replace/AvatarIcons/";
inline const std::string kReplaceTavernQuestPath = "Replace/TavernQuest/";
// A second root beside "Replace/". Both roots have a Button folder, and "Replace/Store/" has
// another, so the three constants are not interchangeable.
inline const std::string kImagesButtonPath = "Images/Button/";
inline const std::string kImagesFusionPath = "Images/Fusion/";
inline const std::string kImagesStorePath = "Images/Store/";
// Lower case and hyphenated, unlike its neighbours. Where file names are case-sensitive, as on
// Linux, any other spelling would miss the folder.
inline const std::string kImagesMinigameMinigameJigsawPath = "Images/Minigame/minigame-jigsaw/";
inline const std::string kImagesMinigameSoundsPath = "Images/Minigame/Sounds/";
inline const std::string kImagesFightPath = "Images/Fight/";
inline const std::string kImagesResourceBarPath = "Images/ResourceBar/";
inline const std::string kImagesSummonPath = "Images/Summon/";
inline const std::string kImagesParticlesPath = "Images/Particles/";
inline const std::string kImagesShadersPath = "Images/Shaders/";

// Holds for one launch only: onLaunch sets it to false before the village scene is created, so a
// true left by the last run is not seen there.
inline const std::string kKeyIsAdAvailable = "isAdAvailable";
// Outlives the launch, unlike the key above. Clearing it at startup would take away gems that the
// player has earned but not yet claimed.
inline const std::string kKeyIsAdWatchCompleted = "isAdWatchCompleted";
inline const std::string kKeyIsCaveOfMysteryPlayed = "isCaveOfMysteryPlayed";
inline const std::string kKeyHeroicTrackOpponentId = "heroicTrackOpponentId";
inline const std::string kKeyHeroicTrackOpponentLevel = "heroicTrackOpponentLevel";
inline const std::string kKeyHeroicTrackOpponentHealth = "heroicTrackOpponentHealth";
// Five features keep such a pair of an update time and extra seconds: HeroicTrack, ConvertFood,
// ConvertCoin, TavernQuest and DailyBonus. All but the two Convert ones also have a currentDayOf
// key.
inline const std::string kKeyLastHeroicTrackUpdateTime = "lastHeroicTrackUpdateTime";
inline const std::string kKeyCurrentDayOfHeroicTrack = "currentDayOfHeroicTrack";
inline const std::string kKeyExtraSecondsHeroicTrack = "extraSecondsHeroicTrack";
inline const std::string kKeyHeroicTrackCurrentDayBattleLeft = "heroicTrackCurrentDayBattleLeft";
inline const std::string kKeyLastConvertFoodUpdateTime = "lastConvertFoodUpdateTime";
inline const std::string kKeyExtraSecondsConvertFood = "extraSecondsConvertFood";
// One, Two and Three are separate entries, not a counter, so resetting the group means writing all
// three. ConvertCoin has the same layout.
inline const std::string kKeyConvertFoodOneBought = "convertFoodOneBought";
inline const std::string kKeyConvertFoodTwoBought = "convertFoodTwoBought";
inline const std::string kKeyConvertFoodThreeBought = "convertFoodThreeBought";
inline const std::string kKeyLastConvertCoinUpdateTime = "lastConvertCoinUpdateTime";
inline const std::string kKeyExtraSecondsConvertCoin = "extraSecondsConvertCoin";
inline const std::string kKeyConvertCoinOneBought = "convertCoinOneBought";
inline const std::string kKeyConvertCoinTwoBought = "convertCoinTwoBought";
inline const std::string kKeyConvertCoinThreeBought = "convertCoinThreeBought";
inline const std::string kKeyProfileName = "profileName";
inline const std::string kKeyProfileAvatarNo = "profileAvatarNo";
inline const std::string kKeyProfileNameChangedForFree = "profileNameChangedForFree";
inline const std::string kKeyLastTavernQuestUpdateTime = "lastTavernQuestUpdateTime";
inline const std::string kKeyCurrentDayOfTavernQuest = "currentDayOfTavernQuest";
inline const std::string kKeyExtraSecondsTavernQuest = "extraSecondsTavernQuest";
// Starts with a capital, unlike the keys around it, and has to keep it to name the same entry.
inline const std::string kKeyRewardDetailsGacha = "RewardDetailsGacha";

// Written by the launch.
inline const std::string kKeyNumberOfSessionPlayed = "numberOfSessionPlayed";
// The text is what counts, not how it reads: with one letter changed, a value already saved under
// this key would no longer be found.
inline const std::string kKeyIsUserComesForFirnstTime = "isUserComesForFirnstTime";
inline const std::string kKeyFirstTimePlayTimeStamp = "firstTimePlayTimeStamp";
inline const std::string kKeySessionStartTimeStamp = "sessionStartTimeStamp";
inline const std::string kKeyUserDomainIdKey = "userDomainIdKey";
inline const std::string kKeyGoalNo = "goalNo";
// In this and the four goal keys after it, the word Key is part of the stored text, unlike in
// goalNo.
inline const std::string kKeyMyCollectionGoalKey = "myCollectionGoalKey";
inline const std::string kKeyProductUpdateGoalKey = "productUpdateGoalKey";
inline const std::string kKeyDailyBonusGoalKey = "dailyBonusGoalKey";
inline const std::string kKeyMapDesignGoalKey = "mapDesignGoalKey";
inline const std::string kKeySummonGoalKey = "summonGoalKey";
inline const std::string kKeyLastDailyBonusUpdateTime = "lastDailyBonusUpdateTime";
inline const std::string kKeyCurrentDayOfDailyBonus = "currentDayOfDailyBonus";
inline const std::string kKeyCollectedDailyBonusDay = "collectedDailyBonusDay";
inline const std::string kKeyExtraSecondsDailyBonus = "extraSecondsDailyBonus";

// Read by the telemetry.
inline const std::string kKeyIsInAppPurchased = "isinapppurchased";
// All lower case, like the key above, although the constant's name is not.
inline const std::string kKeyCreatedFusionProducts = "createdfusionproducts";

}  // namespace game

/*
 * Seeds the saved settings that the game relies on and counts launches. `recordLaunch` runs at
 * each launch: groups of keys that belong together are written once, each behind a flag of its
 * own, so a group whose flag is new is also filled in for a player who already has the others.
 * Session start is stamped every time. The order inside `recordLaunch` matters, since the counting
 * reads a flag that the first seeding sets.
 */
#include "game/app/game_app.h"

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/time_units.h"
#include "game/data/rows/table.h"

namespace game {
namespace {

constexpr int kDomainCount = 4;
constexpr int kConvertSeconds = 8 * kSecondsPerHour;

/// Sets the flag after the keys, so that a launch that is killed halfway seeds them again.
void seedOnce(std::string_view flag, void (*seed)()) {
    if (settings().getBool(flag)) return;
    seed();
    settings().setBool(flag, true);
}

void seedDailyBonus() {
    settings().setInt(kKeyLastDailyBonusUpdateTime, GameApp::getTime());
    settings().setInt(kKeyCurrentDayOfDailyBonus, 1);
    settings().setInt(kKeyCollectedDailyBonusDay, 0);
    // A full day, 86400 seconds, counted from the time stored above; day 1 is current and 0 means
    // that no day is collected yet.
    settings().setInt(kKeyExtraSecondsDailyBonus, kSecondsPerDay);
}

void seedConversions() {
    const int now = GameApp::getTime();
    for (const auto& key : {kKeyLastConvertFoodUpdateTime, kKeyLastConvertCoinUpdateTime}) settings().setInt(key, now);
    for (const auto& key : {kKeyExtraSecondsConvertFood, kKeyExtraSecondsConvertCoin}) {
        settings().setInt(key, kConvertSeconds);
    }
    for (const auto& key : {kKeyConvertFoodOneBought, kKeyConvertFoodTwoBought, kKeyConvertFoodThreeBought,
                            kKeyConvertCoinOneBought, kKeyConvertCoinTwoBought, kKeyConvertCoinThreeBought}) {
        settings().setBool(key, false);
    }
}

void seedProfile() {
    settings().setString(kKeyProfileName, "Player");
    settings().setInt(kKeyProfileAvatarNo, 1);
}

}  // namespace

void GameApp::recordLaunch() {
    // Within the launch's commit, so that a launch is counted and seeded whole.
    if (settings().getBool("isFirstTimePlay")) {
        // Skipped on the first launch, when the flag is still unset and the seeding below stores
        // 1. If the seeding came first, that launch would count as 2. The 1LL widens the sum, so a
        // full counter cannot overflow before it is saturated.
        settings().setInt(kKeyNumberOfSessionPlayed, saturate(settings().getInt(kKeyNumberOfSessionPlayed) + 1LL));
        settings().setBool(kKeyIsUserComesForFirnstTime, true);
    }
    seedOnce("isFirstTimePlay", saveUserDataVariablesForTheFirstTime);
    settings().setInt(kKeySessionStartTimeStamp, getTime());
    if (settings().getInt(kKeyUserDomainIdKey) == 0) {
        // Draws 1 to 4, which keeps 0 free to mean that nothing is drawn yet; once drawn, the
        // number stays.
        settings().setInt(kKeyUserDomainIdKey, randomSource().below(kDomainCount) + 1);
    }
    seedOnce("dailyBonus", seedDailyBonus);
    seedOnce("convertResources", seedConversions);
    seedOnce("isPlayerProfileAdded", seedProfile);
}

void GameApp::saveUserDataVariablesForTheFirstTime() {
    settings().setInt(kKeyNumberOfSessionPlayed, 1);
    settings().setInt(kKeyFirstTimePlayTimeStamp, getTime());
    for (const auto& goal : {kKeyGoalNo, kKeyMyCollectionGoalKey, kKeyProductUpdateGoalKey, kKeyDailyBonusGoalKey,
                             kKeyMapDesignGoalKey, std::string("claimKey"), kKeySummonGoalKey}) {
        settings().setInt(goal, 1);
    }
}

}  // namespace game

/*
 * Works out from two saved settings, the goal number and the summon progress, which tutorial
 * purchase is due.
 */
#include "game/shop/summon_goal.h"

#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/prelude.h"

namespace game {
namespace {

constexpr int kFirstSummonGoal = 3;
constexpr int kSecondSummonGoal = 6;
constexpr int kNothingBought = 1;
constexpr int kFirstBought = 2;

}  // namespace

AwaitedSummon awaitedSummon() {
    // Goal and progress must both match: goal 3 with progress 1 awaits the first summon, while
    // goal 3 with progress 2 awaits none.
    const int goal = settings().getInt(kKeyGoalNo);
    const int progress = settings().getInt(kKeySummonGoalKey);
    if (goal == kFirstSummonGoal && progress == kNothingBought) return AwaitedSummon::First;
    if (goal == kSecondSummonGoal && progress == kFirstBought) return AwaitedSummon::Second;
    return AwaitedSummon::None;
}

void noteFirstSummon() {
    // Only 1 becomes 2, so a repeated call changes nothing and any other saved value stays.
    if (settings().getInt(kKeySummonGoalKey) == kNothingBought) settings().setInt(kKeySummonGoalKey, kFirstBought);
}

bool isSummonGoal(int goal) {
    return goal == kFirstSummonGoal || goal == kSecondSummonGoal;
}

}  // namespace game

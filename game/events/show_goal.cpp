/*
 * Shows one tutorial message in a speech box and keeps the stored goal number that says how far
 * the tutorial has come. Building the box puts up the text and at once advances the stored number;
 * the tap then triggers what follows that goal and removes the box. From then on the box must work
 * from its own goalNumber, because the stored one is already a step ahead.
 */
#include "game/events/show_goal.h"

#include <array>

#include "engine/io/settings.h"
#include "game/campaign/uko_map.h"
#include "game/profile/zeku_networking.h"
#include "game/shop/summon_goal.h"
#include "game/ui/guide.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace game {
namespace {

// Goals count from 1 and kMessages from 0, so the text of goal n is at n - 1. The last goal also
// sizes that array: a new goal needs its message in the same place.
enum Goal { kFirstBattle = 1, kSummon, kUpgrade, kSecondBattle, kSummonAgain, kThirdBattle, kDailyBonus };

constexpr std::array<std::string_view, kDailyBonus> kMessages{
    "Welcome to the battle zone.\n Lets start the first battle with your free dragons. You can summon more if you "
    "need.",
    "Wow, you have done well.\nLets go to summon panel and get some more heroes.",
    "To fight next level you need to upgrade your heroes. So lets go to Book of Heroes to upgrade Heroes.",
    "Great! Now you are ready. Lets go to campaign and battle again.",
    "Wow! you have earned enough gems to summon another hero.\nLets get one!",
    "Lets battle again!",
    "Now you can collect daily bonus from Daily Bonus panel. Lets collect daily bonus.",
};

}  // namespace

ShowGoal* ShowGoal::create(int goal, int /*variant*/) {
    return build<ShowGoal>(goal);
}

// Showing the box of goal 7 stores 8, which is the first number that counts as complete.
bool ShowGoal::isGoalComplete() {
    return settings().getInt(kKeyGoalNo) > kDailyBonus;
}

bool ShowGoal::init(int goal) {
    // The range test comes first, as loadMessage() indexes kMessages without a check.
    if (goal < kFirstBattle || goal > kDailyBonus || !initWithTouch()) return false;
    resetName("ShowGoal");
    goalNumber = goal;
    loadBackgroundColor(kDeepDim);
    loadSmallBackground(kReplaceStoreMessegePath + "speech-box.png");
    background->moveBy(scaled(150, 150));
    background->runAction(speechBounce());
    loadTitle("", kTitleDrop);
    loadMessage();
    loadCharacter();
    return true;
}

void ShowGoal::loadMessage() {
    const Size box = background->getContentSize();
    Label* text = createLabel(kMessages[goalNumber - 1], 28);
    background->add(text->box({box.width - 75, box.height - 100})->align(Align::Left),
                    {.at = Vec2{box.width / 2, box.height - 120}, .name = "lblPowerValue"});
    moveOnFrom(goalNumber);
}

// Only the goal now due is advanced: with 3 stored, a call for 2 changes nothing, so repeated
// calls cannot skip a step.
void ShowGoal::moveOnFrom(int goal) {
    if (settings().getInt(kKeyGoalNo) == goal) settings().setInt(kKeyGoalNo, goal + 1);
}

// A purchase that met goal 2 has already stored 3, so the caller passes 2 to have its box shown.
void ShowGoal::showBuyingGoal(std::optional<int> met) {
    const int goal = met.value_or(settings().getInt(kKeyGoalNo));
    if (isSummonGoal(goal)) hud()->add(create(goal), {.z = GameHud::kMessageZ});
}

void ShowGoal::loadCharacter() {
    loadSpineCharacter();
}

void ShowGoal::loadSpineCharacter() {
    addGuide(this, scaled(200, -300) + Vec2{0, panelSize.height / 2});
}

void ShowGoal::onTouchEnded(const Touch& /*touch*/) {
    // After a battle the hub is built anew, and places its hand by itself.
    const bool hubIsStale = goalNumber == kUpgrade || goalNumber == kSecondBattle || goalNumber == kThirdBattle;
    if (hubIsStale && gameApp->campaignMap) gameApp->campaignMap->GoalChecker();
    if (goalNumber == kDailyBonus) openPanel(PanelId::DailyBonus);
    if (goalNumber != kFirstBattle) village()->showArrow();
    ZEKUNetworking::getInstance().sendUserActivity("GoalEvent_" + std::to_string(goalNumber));
    removeFromParent();
}

}  // namespace game

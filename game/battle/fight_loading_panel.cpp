/*
 * Shows a loading picture for three seconds while its caption is typed out, then hands over to the
 * fight. init() starts both timelines: the caption steps that loadLabel() schedules on the label,
 * and the single delayed openFight() on the panel.
 */
#include "game/battle/fight_loading_panel.h"

#include <array>

#include "game/battle/fight_dragon_auto.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr float kShownSeconds = 3;
constexpr float kStepSeconds = 0.3F;
constexpr Color kTextColor{255, 228, 103};
constexpr std::array kTexts{"L",      "Lo",      "Loa",       "Load",        "Loadi",
                            "Loadin", "Loading", "Loading .", "Loading . .", "Loading . . ."};

}  // namespace

FightLoadingPanel* FightLoadingPanel::create() {
    return build<FightLoadingPanel>();
}

bool FightLoadingPanel::init() {
    if (!initWithTouch()) return false;
    loadBackground(kReplaceFightPath + "loading-page.png");
    loadLabel();
    runAfter(kShownSeconds, [this] { openFight(); });
    return true;
}

void FightLoadingPanel::loadLabel() {
    Label* label = add(createHeadline("", 40, 2)->color(kTextColor),
                       {.at = Vec2{panelSize.width, 0} + scaled(-150, 40), .name = "lblLoading"});
    // The fight opens just as the text would start over with its first letter.
    for (std::size_t step = 1; step < kTexts.size(); ++step) {
        // Steps 1 to 9 fire at 0.3 to 2.7 seconds, so the last text is up before openFight() runs
        // at 3.
        label->runAfter(static_cast<float>(step) * kStepSeconds, [label, step] { label->setText(kTexts[step]); });
    }
}

void FightLoadingPanel::openFight() {
    hud()->add(FightDragon_Auto::create(), {.z = GameHud::kPanelZ});
    removeFromParent();
}

}  // namespace game

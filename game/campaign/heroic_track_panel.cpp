/*
 * Shows the day's boss with its damage, the fights left and the time to the next one, and leads to
 * team selection. The state lives in `heroic_track`; `loadOpponent` redraws the screen from it,
 * both on opening and after each new day. Every frame `update` ticks the countdown, and when that
 * runs out a new day is stored first and shown only after its commit. The class also decides
 * whether the track is unlocked and what a fight pays.
 */
#include "game/campaign/heroic_track_panel.h"

#include <algorithm>

#include "engine/base/event_watch.h"
#include "engine/base/random.h"
#include "game/body/product_body.h"
#include "game/campaign/battle_modes.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/heroic_track.h"
#include "game/data/rows/table.h"
#include "game/ui/button_state.h"
#include "game/village/game_hud.h"
#include "game/village/objects.h"

namespace game {
namespace {

constexpr float kTextSize = 25;
constexpr float kValueGap = 5;
constexpr int kFewFights = 3;
constexpr Color kTimerGreen{40, 255, 40};
constexpr Color kWarningOrange{240, 175, 25};
constexpr Color kAlarmRed{255, 25, 25};
/// The boss is replaced while the panel is open, and must stay behind the texts.
constexpr int kTextZ = 1;

constexpr int kEliminationBucks = 50;
constexpr int kEliminationMaterials = 200;
constexpr int kPrizeKinds = 4;

// Picks one of the two amounts with even odds.
int eitherOf(int larger, int smaller) {
    return randomSource().below(2) == 0 ? larger : smaller;
}

int getCoinsLootAmount() {
    return eitherOf(5000, 3600);
}

int getFoodsLootAmount() {
    return eitherOf(2500, 2000);
}

int getBucksRewardAmount() {
    return eitherOf(10, 5);
}

int getEvoMaterialRewardAmount() {
    return eitherOf(10, 5);
}

// No fights left is red, one to three are orange, and four or more are white.
Color colorOfFightCount(int left) {
    if (left < 1) return kAlarmRed;
    return left <= kFewFights ? kWarningOrange : kWhite;
}

/// Changes a value, and centres it and its caption on the window again.
void setValue(Label* value, std::string_view text) {
    // The text has to be set before its width is measured. The caption then moves left by half of
    // what hangs out on its right: in a window 1000 wide, a gap of 5 and a value of 95 put it at
    // 450. The value's parent must be its caption.
    value->setText(text);
    Node* caption = value->getParent();
    const float overhang = kValueGap * uiScale() + value->getContentSize().width;
    caption->setPosition({(frameSize().width - overhang) / 2, caption->getPosition().y});
}

}  // namespace

HeroicTrackPanel* HeroicTrackPanel::create() {
    return build<HeroicTrackPanel>();
}

void HeroicTrackPanel::loadHeroicTrackPanel() {
    if (isHeroicTrackUnlocked()) {
        openPanel(PanelId::HeroicTrack);
    } else {
        showModeLocked(heroicTrackUnlockLevel());
    }
}

// Counts as unlocked as soon as the battle with the unlock level is the current one; it need not
// be won.
bool HeroicTrackPanel::isHeroicTrackUnlocked() {
    return currentBattleId() >= heroicTrackUnlockLevel();
}

void HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime() {
    heroic_track::setUpOnce();
}

// Eliminating the boss pays both fixed amounts in one text. Otherwise one of four kinds is drawn,
// and then one of its two amounts, so callers must keep the result if they show it and pay it out.
std::string HeroicTrackPanel::getResourcesRewardAmount(bool eliminated) {
    if (eliminated) {
        return setResourcesRewardAmount(setResourcesRewardAmount({}, ResourceId::Bucks, kEliminationBucks),
                                        ResourceId::EvoMaterials, kEliminationMaterials);
    }
    switch (randomSource().below(kPrizeKinds)) {
        case 0: return setResourcesRewardAmount({}, ResourceId::Coins, getCoinsLootAmount());
        case 1: return setResourcesRewardAmount({}, ResourceId::Food, getFoodsLootAmount());
        case 2: return setResourcesRewardAmount({}, ResourceId::Bucks, getBucksRewardAmount());
        default: return setResourcesRewardAmount({}, ResourceId::EvoMaterials, getEvoMaterialRewardAmount());
    }
}

// The order matters: the damage line is placed by the Fight button's bounds, and `loadOpponent`
// writes into all the labels and the button. Catching up comes after that, as it may redraw the
// screen for a new day.
bool HeroicTrackPanel::init() {
    if (!initWithTouch()) return false;
    loadFullScreen("Heroic Track", kReplaceFightHeroicTrackPath + "bg-heroic-track.png");

    addFightButton();
    addResetTimerLabel();
    addBattleLeftCountLabel();
    addDamageLabel();
    loadOpponent();
    setVariablesForUpdate();
    scheduleEveryFrame("update", [this](float) { update(); });
    return true;
}

void HeroicTrackPanel::addFightButton() {
    fightButton = addButton(this, createButtonWithTitle(kReplaceButtonPath + "btn-rect-cir-green-nor.png", "Fight", 30),
                            {.at = panelSize.center() + scaled(0, -250), .scale = 1.5F * uiScale(), .z = kTextZ},
                            [this](Node*) { fightBtnCallBack(); });
}

void HeroicTrackPanel::addResetTimerLabel() {
    // The time given here only fills the line until the first `update` writes the real one.
    timerValue = addCaptionedValue("New opponent hero will arrive after", "24 : 00 : 00",
                                   topBar->getPosition().y - 60 * uiScale());
    timerValue->setColor(kTimerGreen);
}

void HeroicTrackPanel::addBattleLeftCountLabel() {
    battlesValue = addCaptionedValue("Battles Left   ", {}, topBar->getPosition().y - 90 * uiScale());
}

void HeroicTrackPanel::addDamageLabel() {
    // A tall window lifts the Fight button, and the line has to make way.
    const float y = std::max(155 * uiScale(), fightButton->getBounds().top() + kTextSize * uiScale());
    damageValue = addCaptionedValue("Damage: ", {}, y);
}

Label* HeroicTrackPanel::addCaptionedValue(std::string_view caption, std::string_view value, float y) {
    Label* captionLabel = add(createHeadline(caption, kTextSize * uiScale()), {.at = Vec2{0, y}, .z = kTextZ});
    const Size size = captionLabel->getContentSize();
    Label* valueLabel =
        captionLabel->add(createHeadline({}, kTextSize * uiScale()),
                          {.at = Vec2{size.width + kValueGap * uiScale(), size.height / 2}, .anchor = Vec2{0, 0.5F}});
    // Set only after the label hangs from its caption, because `setValue` reaches the caption
    // through the parent.
    setValue(valueLabel, value);
    return valueLabel;
}

// The old body and stamp go first, so that repeated calls do not stack them. Without a boss the
// texts and the button are still refreshed, and the button ends up unusable.
void HeroicTrackPanel::loadOpponent() {
    removeOpponentProduct();
    if (const auto boss = heroic_track::opponent(); boss.exists()) {
        addOpponentProduct(boss.productId, boss.isEliminated());
    }
    resetDailyFightCount();
    resetDamageLabel();
    resetFightButton();
}

void HeroicTrackPanel::addOpponentProduct(int productId, bool eliminated) {
    opponentNode = add(Node::create(), {.at = panelSize.center() + scaled(0, -150), .name = "zozoProductNode"});
    ProductBody* body = opponentNode->add(ProductBody::create(productId, Objects::productAgeLevel(), false),
                                          {.scale = 1.5F * uiScale(), .name = "zozoProductBody"});
    // Started even for an eliminated boss: this puts the parts into the sequence's first pose,
    // where stopping them below freezes them.
    body->startNewAnimation(1);
    body->addShadow();
    if (!eliminated) return;

    body->stopAllPartsActions();
    eliminatedStamp = add(createHeadline("Eliminated", 72 * uiScale(), 5),
                          {.at = panelSize.center(), .z = kTextZ, .rotation = -25, .color = kAlarmRed});
}

// Both are weak references, so nothing happens when no boss was shown yet or no stamp was needed.
void HeroicTrackPanel::removeOpponentProduct() {
    if (opponentNode) opponentNode->removeFromParent();
    if (eliminatedStamp) eliminatedStamp->removeFromParent();
}

// Usable only with an existing boss that still stands and at least one fight left.
void HeroicTrackPanel::resetFightButton() {
    setButtonUsable(fightButton, heroic_track::canFight());
}

void HeroicTrackPanel::resetDailyFightCount() {
    const int left = heroic_track::battlesLeft();
    setValue(battlesValue, std::to_string(left) + " / " + std::to_string(heroic_track::kFightsPerDay));
    battlesValue->setColor(colorOfFightCount(left));
}

// With no known boss the full health is 0, and the line reads "0 %".
void HeroicTrackPanel::resetDamageLabel() {
    const auto boss = heroic_track::opponent();
    setValue(damageValue, std::to_string(heroic_track::damagePercent(boss.health, boss.fullHealth())) + " %");
}

void HeroicTrackPanel::setVariablesForUpdate() {
    // A day that passed and the one that the odd hours bring are one commit, with one wait for the disk.
    heroic_track::catchUp([this] {
        // Whole on its own, whatever the touch that opened the track did before.
        engine::commitsApartBecause("a day that time brings to the Heroic Track commits as one");
        // Runs once for each day that was caught up, but each redraw waits for the commit and then
        // reads the final state.
        resetOpponentZozo();
    });
}

void HeroicTrackPanel::update() {
    heroic_track::countdown().tick([this] { resetTimer(); });
    // Not centred again: the line would shiver as the digits change width.
    timerValue->setText(getClockTimeString(heroic_track::countdown().secondsLeft()));
}

// Stores the new day before asking for the redraw, which reads the boss back from the settings.
void HeroicTrackPanel::resetTimer() {
    heroic_track::restartDay();
    resetOpponentZozo();
}

void HeroicTrackPanel::resetOpponentZozo() {
    // Within the commit of the countdown that ran out, and shown once that is kept.
    afterCommit([this] { loadOpponent(); });
}

void HeroicTrackPanel::fightBtnCallBack() {
    // Checked again on the touch, since the button's state dates from the last redraw. No fight is
    // deducted here.
    if (!heroic_track::canFight()) return;
    playSound("Fight/fight-start.mp3");
    gameApp->fightBattleId = toInt(FightMode::HeroicTrack);
    gameApp->fightMapId = 1;
    // Team selection opens first: with no panel open in between, the hub would start a display fight for nothing.
    chooseTeamFor(FightMode::HeroicTrack);
    // Comes last, as the panel may be gone once it has left its parent.
    removeFromParent();
}

}  // namespace game

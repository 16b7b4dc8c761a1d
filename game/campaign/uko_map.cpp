/*
 * Builds the campaign hub and keeps its stage, buttons and score bar up to date. Opening it
 * registers the hub in the app, then adds its parts in an order where later steps look up what
 * earlier ones made. Panels reach it through that registration, to drop the display fight while
 * one is open and to bring in a fresh one afterwards. The main buttons are known by their tags, on
 * which both the press handler and the tutorial hand rely.
 */
#include "game/campaign/uko_map.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/campaign/hub_score_bar.h"
#include "game/campaign/sim_auto_reward.h"
#include "game/campaign/uko_map_fight.h"
#include "game/data/map_data.h"
#include "game/ui/beckoning.h"
#include "game/ui/guide.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace game {
namespace {

constexpr std::string_view kDisplayName = "UKOMapFight";
constexpr Size kStageWindow{1076, 330};
constexpr Vec2 kStageCorner{0, 0.05F};

// Higher numbers are drawn over lower ones, so the cross and the reward strip stay above the
// stage, the buttons and the score bar.
constexpr int kStageZ = 10;
constexpr int kMenuZ = 11;
constexpr int kScoreBarZ = 12;
constexpr int kFrontZ = 20;

std::string stageBackground(const std::string& stage) {
    return kReplaceFightStagePath + "fight-stage-background-" + stage + ".jpg";
}

}  // namespace

UKOMap* UKOMap::create() {
    return build<UKOMap>();
}

bool UKOMap::init() {
    app().campaignMap = this;
    windowSize = frameSize();
    GameNode::startCulling(true);
    loadFrame();
    loadAutoRewardPanel();
    loadMapFight();
    loadMainMenu();
    // The hand goes to a button found by its tag, so the main menu has to exist by now.
    GoalChecker();
    setTouchEnable();
    loadScoreBar();
    updateScoreBar();
    loadAvailableFightView();
    showUnlockPopup();
    return true;
}

void UKOMap::removeFromParentAndCleanup(bool cleanup) {
    // A newer hub may have registered itself already, and its entry must survive the removal of
    // this one.
    if (app().campaignMap.get() == this) app().campaignMap = {};
    Node::removeFromParentAndCleanup(cleanup);
}

void UKOMap::setUKOMapVisible(bool visible) {
    UKOMap* hub = app().campaignMap.get();
    if (hub == nullptr) return;
    if (!visible) {
        hub->removeUKOMapFight();
    } else if (checkGameHudChild()) {
        // Reached only when no child of the HUD still carries the open marker, so closing one of
        // two panels leaves the fight stopped.
        hub->reloadUKOMapFight();
    }
}

bool UKOMap::checkGameHudChild() {
    return std::ranges::none_of(hud()->getChildren(), [](const Node* child) {
        return child->getName().find(StorePanel::kOpenMarker) != std::string::npos;
    });
}

void UKOMap::removeUKOMapFight() {
    if (Node* display = getChildByName(kDisplayName)) display->removeFromParent();
}

void UKOMap::reloadUKOMapFight() {
    // Looking it up by name keeps the hub to one display: an existing one is merely shown, and
    // otherwise a new fight begins.
    if (Node* display = getChildByName(kDisplayName)) return display->setVisible(true);
    add(UKOMapFight::create(), {.at = stageCenter(), .z = kStageZ, .name = kDisplayName});
}

Vec2 UKOMap::stageCenter() const {
    return windowSize.center() + scaled(0, 50);
}

void UKOMap::loadFrame() {
    const float s = uiScale();
    stretchTo(addSprite(this, kReplaceUKOMapPath + "bg-map-auto-battle.png", {.at = windowSize.center()}), windowSize);

    Sprite* bar = addSprite(this, kReplaceStorePath + "top-bar.png", {.z = 1});
    stretchTo(bar, {windowSize.width, bar->getContentSize().height * s});
    // This uses the scaled height, so the bar has to be stretched first for its top to meet the
    // window's edge.
    bar->setPosition({windowSize.width / 2, windowSize.height - bar->getScaledSize().height / 2});
    // Beside the bar rather than on it, which would stretch the letters.
    add(StorePanel::createHeadline("Campaign", 40 * s), {.at = bar->getPosition(), .z = 2});

    Button* cross = addButton(this, StorePanel::createButton(kReplaceButtonPath + "btn-cross-normal.png"),
                              {.scale = s, .z = kFrontZ, .tag = 0}, [this](Node*) { crossCallBack(); });
    const Vec2 inset = cross->getScaledSize().center() + scaled(5, 5);
    cross->setPosition({inset.x, windowSize.height - inset.y});
}

void UKOMap::loadAutoRewardPanel() {
    add(SimAutoReward::create(), {.at = scaled(0, 340), .z = kFrontZ});
}

void UKOMap::loadMapFight() {
    // Stage 1 is shown until updateMainMenu puts in the current battle's picture, and stays when
    // there is no current map. The sprite must exist before loadMainMenu, which makes that call.
    stagePicture = add(StorePanel::cropImage(stageBackground("1"), kStageCorner, kStageWindow, true),
                       {.at = stageCenter(), .scale = uiScale(), .z = kStageZ});
    reloadUKOMapFight();
}

void UKOMap::loadMainMenu() {
    addMainButton(MainButton::NextBattle, "btn-map-auto-battle-next-battle.png", 0, 0.7F)->runAction(beckoningBlink());
    addMainButton(MainButton::LevelUp, "btn-map-auto-battle-levelup.png", -320, 0.9F);
    addMainButton(MainButton::Summon, "btn-map-auto-battle-summon.png", 320, 0.9F);
    updateMainMenu();
}

Button* UKOMap::addMainButton(MainButton which, std::string_view picture, float x, float scale) {
    Button* button = addButton(this, StorePanel::createButton(kReplaceUKOMapPath + std::string(picture)),
                               {.at = windowSize.center() + scaled(x, -75), .scale = scale * uiScale(), .z = kMenuZ},
                               mainMenuCallBack);
    button->setTag(toInt(which));
    // GoalChecker looks a button up in two steps, first this parent among the hub's children and
    // then the button inside it, so both carry the tag.
    button->getParent()->setTag(toInt(which));
    return button;
}

void UKOMap::updateMainMenu() {
    // All stages have one size, so the window onto the picture stays as it is.
    if (const auto position = MapData::getCurrentMapData()) {
        stagePicture->setPicture(stageBackground(position->battleInfo->stage));
    }
}

void UKOMap::GoalChecker() {
    const auto button = [this](MainButton which) { return getChildByTag(toInt(which))->getChildByTag(toInt(which)); };
    const int goal = settings().getInt(kKeyGoalNo);
    const int collectionStep = settings().getInt(kKeyMyCollectionGoalKey);

    // The first match wins, so at most one button gets the hand. Goal 3 with its summon step not
    // at 1 falls through to the map design check.
    if ((goal == 3 && settings().getInt(kKeySummonGoalKey) == 1) || (goal == 6 && collectionStep == 2)) {
        addTutorialHandBeside(button(MainButton::Summon));
    } else if (goal == 4 && collectionStep == 1) {
        addTutorialHandBeside(button(MainButton::LevelUp));
    } else if (settings().getInt(kKeyMapDesignGoalKey) <= 2) {
        Node* next = button(MainButton::NextBattle);
        addTutorialHand(next, {next->getContentSize().width, middleOf(next).y});
    }
}

void UKOMap::setTouchEnable() {
    // Swallowed so that a touch beside the buttons does not go through to what lies under the hub.
    listenToTouches({.swallows = true});
}

void UKOMap::loadScoreBar() {
    scoreBar = add(HubScoreBar::create(), {.z = kScoreBarZ});
}

void UKOMap::updateScoreBar() {
    scoreBar->updateScoreBar();
}

void UKOMap::mainMenuCallBack(Node* sender) {
    switch (static_cast<MainButton>(sender->getTag())) {
        case MainButton::NextBattle:
            playSound("Fight/my-team.mp3");
            openPanel(PanelId::BattleMap);
            if (settings().getInt(kKeyMapDesignGoalKey) <= 3) removeTutorialHand(hud());
            break;
        case MainButton::LevelUp:
            playSound("click.mp3");
            openPanel(PanelId::Collection);
            break;
        case MainButton::Summon:
            playSound("summon.mp3");
            openPanel(PanelId::CreatureMarket);
            break;
    }
    // The hand sits on the button itself, so only a press on the button that carries it clears it,
    // together with the village's arrows.
    if (sender->getChildByName("Arrow") != nullptr) {
        removeTutorialHand(sender);
        village()->removeArrowFromAll();
    }
}

void UKOMap::crossCallBack() {
    playSound("market-cross.mp3");
    GameNode::startCulling(false);
    // Nothing after this uses the hub's members, since the hub may be gone once its parent lets go
    // of it.
    removeFromParent();
    village()->removeArrowFromAll();
    village()->showArrow();
    village()->checkAvailability();
}

}  // namespace game

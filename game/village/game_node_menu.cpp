/*
 * Builds the main menu out of a table of sites and keeps its signs up to date. The building's
 * number is the button's tag, which the shared callback turns back into a building to choose the
 * sound and the panel. The same tag finds a button again when its red dot or the tutorial hand has
 * to change. loadMainMenu must therefore run before any of those lookups.
 */
#include <algorithm>
#include <array>

#include "engine/io/settings.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/campaign/tower_oblivion.h"
#include "game/care/fusion_panel.h"
#include "game/data/map_data.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/events/daily_bonus_panel.h"
#include "game/events/jigsaw_main_node.h"
#include "game/events/tavern_quest.h"
#include "game/shop/ad_view_panel.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/village_rules.h"

namespace game {
namespace {

// Both dot methods find the sprite by this name, so it has to be the one given in loadMainMenu.
constexpr std::string_view kDotName = "redMark";
constexpr int kFirstLevelWithDots = 5;
/// With fewer gems than this, the places that offer some light up.
constexpr int kFewGems = 50;
constexpr int kNoBody = 0;

// One building of the main menu. The offset is unscaled and loadMainMenu multiplies it by the UI
// scale. The dot's place is used as it stands, because the dot is a child of a button that is
// already scaled.
struct Site {
    const char* picture;
    Building building;
    int body;
    /// From the middle of the village, and from the middle of the building.
    Vec2 offset;
    Vec2 dot;
};

// The idle reward has no row, as its button sits on the HUD. The size is fixed: a row too many
// does not compile, while a row too few leaves an empty site with a null picture.
constexpr std::array<Site, 12> kSites{{
    {"btn-main-layer-campaign.png", Building::Campaign, 7601, {160, 50}, {0, 0}},
    {"btn-main-layer-my-team.png", Building::Team, 7604, {-320, -100}, {0, 0}},
    {"btn-main-layer-my-dragons.png", Building::Collection, 7603, {-1010, 120}, {0, 0}},
    {"btn-main-layer-summon.png", Building::CreatureMarket, 7602, {490, 140}, {125, -65}},
    {"btn-main-layer-cave-of-mystery.png", Building::Tower, 7614, {-500, 120}, {120, -140}},
    {"btn-main-layer-daily-bonus.png", Building::DailyBonus, 7613, {-790, -120}, {120, -110}},
    {"btn-main-layer-arena.png", Building::Tavern, kNoBody, {-1290, -120}, {0, 0}},
    {"btn-main-layer-alter.png", Building::Fusion, 7612, {1050, -150}, {85, -55}},
    {"btn-main-layer-quest.png", Building::Jigsaw, 7606, {1300, 0}, {100, -65}},
    {"btn-main-layer-market.png", Building::GemShop, 7618, {640, -100}, {95, -50}},
    {"btn-main-layer-wheel-of-fortune.png", Building::Video, 7607, {-150, 160}, {135, -65}},
    {"btn-main-layer-heroic-track.png", Building::HeroicTrack, 7605, {900, 120}, {0, 0}},
}};

std::string_view doorSound(Building building) {
    switch (building) {
        case Building::Campaign: return "Fight/fight-open.mp3";
        case Building::Team: return "Fight/my-team.mp3";
        case Building::Collection: return "my-dragon-open.mp3";
        case Building::CreatureMarket: return "summon.mp3";
        case Building::Tower: return "cave-of-mystery-open.mp3";
        case Building::Fusion: return "fusion-open.mp3";
        case Building::Tavern: return "tavern-open.mp3";
        case Building::DailyBonus: return "coin.mp3";
        case Building::HeroicTrack: return "heroic-track-open.mp3";
        case Building::GemShop: return "market-open.mp3";
        case Building::Jigsaw: return "jigsaw-open.mp3";
        case Building::Video: return "dragon-cineplex-open.mp3";
        case Building::IdleReward: return "auto-reward-open.mp3";
    }
    // Reached only by a value that has no case above; the sound name is then empty.
    return {};
}

void enter(Building building) {
    switch (building) {
        case Building::Campaign: return openPanel(PanelId::CampaignHub);
        // The mode goes first, because the router hands it to the team panel while creating it.
        case Building::Team: app().fightMode = FightMode::Campaign; return openPanel(PanelId::Team);
        case Building::Collection: return openPanel(PanelId::Collection);
        case Building::CreatureMarket: return openPanel(PanelId::CreatureMarket);
        case Building::Tower: return TowerOblivion::sharedManager()->loadTowerOblivionPanel();
        case Building::Fusion: return openPanel(PanelId::Fusion);
        case Building::Tavern: return TavernQuest::loadTavernQuestPanel();
        case Building::DailyBonus: return openPanel(PanelId::DailyBonus);
        case Building::HeroicTrack: return HeroicTrackPanel::loadHeroicTrackPanel();
        case Building::GemShop: return openPanel(PanelId::GemShop);
        case Building::Jigsaw: return hud()->loadJigsaw(false);
        case Building::Video: return AdViewPanel::loadAdViewPanel();
        case Building::IdleReward: return openPanel(PanelId::IdleReward);
    }
}

}  // namespace

void GameNode::loadMainMenu() {
    for (const Site& site : kSites) {
        const int tag = toInt(site.building);
        ScrollableButton* building = add(ScrollableButton::create(kReplaceThemePath + site.picture),
                                         {.at = middleOf(this) + site.offset * uiScale(),
                                          .scale = uiScale(),
                                          .name = std::to_string(tag),
                                          .tag = tag});
        building->setCallback(mainMenuCallBack);
        // Each building gets its dot at once but hidden, so that later checks only switch it on
        // and off.
        addSprite(building, kReplaceThemePath + "red-dot-for-availables.png",
                  {.at = site.dot, .z = 3, .name = kDotName, .visible = false});
        // Half the building's height below its middle, which is its lower edge: for a height of
        // 200 the offset is -100.
        if (site.body != kNoBody) addDecoration(building, site.body, {.at = Vec2{0, -middleOf(building).y}});
        // These are plain pointers to children of the village. A building taken out of the village
        // would have to leave this list too.
        buildings.push_back(building);
    }
}

// Puts the idle reward's button on the HUD, so it stays in place while the village scrolls. It
// shares the buildings' callback through its tag, but it is not in the buildings list, so
// getButtonForTag does not find it.
void GameNode::loadAutoRewardButton() {
    addButton(hud(), StorePanel::createButton(kReplaceThemePath + "btn-auto-reward.png"),
              {.at = Vec2{windowSize.width / 2, windowSize.height} + scaled(-220, -40),
               .scale = uiScale(),
               .tag = toInt(Building::IdleReward)},
              mainMenuCallBack);
}

// Serves every main menu button, so the sender's tag must be the number of a building. The hand is
// taken off first, since the building has now been found.
void GameNode::mainMenuCallBack(Node* sender) {
    const auto building = static_cast<Building>(sender->getTag());
    removeTutorialHand(sender);
    playSound(doorSound(building));
    enter(building);
}

// Compares tags one by one and gives null when no building in the list has this one.
ScrollableButton* GameNode::getButtonForTag(Building building) const {
    const auto found = std::ranges::find(buildings, toInt(building), &Node::getTag);
    return found != buildings.end() ? *found : nullptr;
}

void GameNode::checkAvailability() {
    // Below level 5 the dots are left as they are, which is hidden after loadMainMenu.
    if (app().user->level < kFirstLevelWithDots) return;
    // 49 gems light the dots and 50 do not.
    const bool shortOfGems = Resources::sharedManager().amountOfResource(ResourceId::Bucks) < kFewGems;
    markAvailable(Building::GemShop, shortOfGems);
    // While the panel is locked its dot is not touched at all, neither lit nor cleared.
    if (AdViewPanel::isAdViewPanelUnlocked()) markAvailable(Building::Video, shortOfGems);
    markAvailable(Building::DailyBonus, DailyBonusPanel::isDailyBonusAvailable());
    markAvailable(Building::Jigsaw, JigsawMainNode::isFreeClaimAvailable());
    markAvailable(Building::Fusion, FusionPanel::isFusionAvailable());
}

// The building must have a row in kSites: the button is used without a null test. Passing false
// matters as much as passing true, since it clears a dot from an earlier check.
void GameNode::markAvailable(Building building, bool available) const {
    Node* button = getButtonForTag(building);
    if (available) {
        setRedMarkForAvailables(button);
    } else {
        removeRedMarkFromUnavailables(button);
    }
}

void GameNode::setRedMarkForAvailables(Node* building) {
    Node* dot = building->getChildByName(kDotName);
    // A visible dot is already pulsing. Going on would start a second pair of loops on top of the
    // first.
    if (dot->isVisible()) return;
    dot->setVisible(true);
    // The two loops run side by side, each with a cycle of half a second, so size and tint change
    // in step.
    dot->runAction(act::loop({act::scaleTo(0.25F, 1.2F), act::scaleTo(0.25F, 1)}));
    dot->runAction(act::loop({act::tintTo(0.25F, {125, 125, 125}), act::tintTo(0.25F, kWhite)}));
}

void GameNode::removeRedMarkFromUnavailables(Node* building) {
    Node* dot = building->getChildByName(kDotName);
    dot->stopAllActions();
    // Stopping can catch the dot anywhere between scale 1 and 1.2, so the scale is put back for
    // the next time.
    dot->place({.scale = 1, .visible = false});
}

// The building is worked out from four saved tutorial steps. When they lead to none, no hand is
// added.
void GameNode::showArrow() {
    const auto building = tutorialBuilding({.goal = settings().getInt(kKeyGoalNo),
                                            .summonStep = settings().getInt(kKeySummonGoalKey),
                                            .collectionStep = settings().getInt(kKeyMyCollectionGoalKey),
                                            .mapStep = settings().getInt(kKeyMapDesignGoalKey)});
    if (building) addArrow(getButtonForTag(*building));
}

void GameNode::addArrow(Node* building) {
    addTutorialHand(building, {100, 0});
}

void GameNode::removeArrowFromAll() {
    for (ScrollableButton* building : buildings) {
        // The test relies on the order of the Building enum: a building numbered after GemShop
        // keeps its hand.
        if (building->getTag() <= toInt(Building::GemShop)) removeTutorialHand(building);
    }
}

}  // namespace game

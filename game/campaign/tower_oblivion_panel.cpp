/*
 * Draws a stretch of the tower's floors on a cave picture that scrolls up and down, and answers
 * their taps. `init` reads the floors won once into `currentFloor`; how a floor looks and what a
 * tap on it does both come from comparing its index with that. The scroll view is made after the
 * top bar, whose depth limits its height, and before the floors, which are added to it. A button's
 * tag is the floor's index in the whole ladder, not its place on the map.
 */
#include "game/campaign/tower_oblivion_panel.h"

#include <algorithm>
#include <array>

#include "game/body/product_body.h"
#include "game/campaign/battle_modes.h"
#include "game/campaign/tower_oblivion.h"
#include "game/campaign/tower_rules.h"
#include "game/campaign/uko_map.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/objects.h"

namespace game {
namespace {

/// In half units, from the top down. content/scenery/tower_map.py paints a ledge at each.
// clang-format off
constexpr std::array<Vec2, kFloorsOnMap> mapPosition{{
    {350, 1610}, {200, 1495}, {350, 1390}, {190, 1285}, {360, 1215},
    {175, 1090}, {330, 1000}, {190, 895},  {345, 760},  {180, 655},
    {345, 550},  {195, 430},  {345, 300},  {190, 200},  {340, 80},
}};
// clang-format on

constexpr int kBehindZ = 0;
// Floor pieces stand above the backing pieces at `kBehindZ`.
constexpr int kFloorZ = 1;
constexpr int kCompletedAlertTag = 1;
constexpr int kLockedAlertTag = 2;

const std::vector<int>& floors() {
    return TowerOblivion::sharedManager()->floors();
}

/// How far the drawing of a bar along the panel's top edge reaches down, without its faint shadow. The map's view ends
/// there, so that the bar hides no part of a floor that the view shows, and its shadow still falls on the cave.
float drawnDepth(const Sprite& bar) {
    // The drawn part starts at the rectangle's `y`, counted from the bottom: a bar 100 high with
    // 12 of shadow below, at scale 2, reaches down 176.
    return (bar.getContentSize().height - bar.getDrawnRect().y) * bar.getScaleY();
}

ScrollableButton* towerButton(const std::string& picture) {
    return ScrollableButton::create(kReplaceFightTowerOblivionPath + picture);
}

}  // namespace

TowerOblivionPanel* TowerOblivionPanel::create() {
    return build<TowerOblivionPanel>();
}

bool TowerOblivionPanel::init() {
    if (!initWithTouch()) return false;
    currentFloor = TowerOblivion::getOblivionLevel();
    loadBackground();
    loadTopBar();
    loadCrossButton();
    // Set after `loadCrossButton`, so that closing goes through this panel's own handler, which
    // can lead back to the campaign hub.
    crossButton->onPress([this](Node*) { crossBtnCallBack(); });
    loadTitle("Cave of Evolution");
    loadScrollView();
    loadBattles();
    loadScoreBar();
    return true;
}

void TowerOblivionPanel::removeFromParentAndCleanup(bool cleanup) {
    Node::removeFromParentAndCleanup(cleanup);  // NOLINT(bugprone-parent-virtual-call)
}

void TowerOblivionPanel::loadScrollView() {
    Node* container = Node::create();
    Sprite* cave =
        addSprite(container, kReplaceFightTowerOblivionPath + "bg-tower-oblivion-map.jpg", {.anchor = Vec2{}});
    // The width is stretched to fill the panel while the height keeps to the interface scale, so
    // the two factors may differ.
    cave->setScale(scaleForWidth(cave, panelSize.width), uiScale());
    // The container takes the scaled size, since the scroll view's limits have to match the cave
    // as drawn.
    container->setContentSize(cave->getScaledSize());
    const Size view{panelSize.width, panelSize.height - drawnDepth(*topBar.get())};
    scrollView = add(ScrollView::create(view, ScrollView::Direction::Vertical, container));
}

void TowerOblivionPanel::loadTOMapDataData() {
    // The table is in half units, so {350, 1610} becomes {700, 3220}.
    for (int i = 0; i < kFloorsOnMap; ++i) places.push_back(TOMapData::create(i + 1, mapPosition[i] * 2));
}

int TowerOblivionPanel::getStartIndex() const {
    return firstFloorOnMap(currentFloor, static_cast<int>(floors().size()));
}

void TowerOblivionPanel::loadBattles() {
    loadTOMapDataData();
    const int first = getStartIndex();
    // A ladder shorter than the map leaves the remaining places empty.
    const int count = std::min(kFloorsOnMap, static_cast<int>(floors().size()));
    // Every second place is on the left of the cave, and the fighters there are mirrored.
    for (int i = 0; i < count; ++i) loadFloor(first + i, places[i].position, i % 2 == 1);
    setScrollViewPosition();
}

void TowerOblivionPanel::loadFloor(int floor, Vec2 at, bool mirrored) {
    const float s = uiScale();
    const std::string open = kReplaceFightMapDesignPath + "btn-map-design-play-normal.png";
    const std::string completed = kReplaceFightMapDesignPath + "btn-map-design-play-selected.png";
    ScrollableButton* button = addFloorButton(ScrollableButton::create(open, completed), floor, at, kFloorZ);
    // Indices start at 0 and the numbers shown at 1. A locked floor keeps its number hidden.
    button->add(createLabel(std::to_string(floor + 1), 20 * s)->outline(kBlack, 2),
                {.color = kWhite, .visible = floor <= currentFloor});

    // The current floor's fighter stands 60 units higher than the others do on theirs.
    ProductBody* body = scrollView->add(ProductBody::create(floors()[floor], Objects::productAgeLevel(), false),
                                        {.at = at + scaled(0, floor == currentFloor ? 20 : -40), .z = kFloorZ});
    // A negative horizontal scale turns the body round without changing its size.
    body->setScale(mirrored ? -s : s, s);
    body->startNewAnimation(1);

    if (floor == currentFloor) {
        highlightSprite(button->getImage());
        markCurrentFloor(at);
    } else if (floor < currentFloor) {
        button->setImage(completed, ScrollableButton::State::Normal);
        addFloorButton(ScrollableButton::create(completed), floor, at, kBehindZ);
    } else {
        button->setImage(kReplaceFightMapDesignPath + "btn-map-design-locked.png", ScrollableButton::State::Normal);
        // The lock lies over the node and is a button too, with the same tag, so a tap on it gives
        // the same answer as one on the node.
        addFloorButton(towerButton("tower-oblivion-locked.png"), floor, at, kFloorZ);
    }
}

void TowerOblivionPanel::markCurrentFloor(Vec2 at) {
    // The Fight plate and the ring are buttons for the same floor, so a tap on either starts it
    // just as the node does. The ring turns once every three seconds, behind the node.
    addFloorButton(towerButton("bg-tower-oblivion-play.png"), currentFloor, at + scaled(0, -60), kFloorZ)
        ->add(createLabel("Fight", 35)->outline(kBlack, 3)->color(kWhite));
    addFloorButton(towerButton("tower-oblivion-open.png"), currentFloor, at, kBehindZ)
        ->getImage()
        ->runAction(act::forever(act::rotateBy(3, 360)));
}

ScrollableButton* TowerOblivionPanel::addFloorButton(ScrollableButton* button, int floor, Vec2 at, int z) {
    button->setCallback([this](Node* sender) { battleCallBack(sender->getTag()); });
    return scrollView->add(button, {.at = at, .scale = uiScale(), .z = z, .tag = floor});
}

void TowerOblivionPanel::setScrollViewPosition() {
    // The floor's place among those shown: floor 18 on a map that starts at 15 has place 3. Once
    // the ladder is won the place can lie past the last one, and the view then falls back to the
    // first.
    const int place = currentFloor - getStartIndex();
    const float y = places[place < kFloorsOnMap ? place : 0].position.y;
    // With a panel 1000 high, a floor at 1400 and scale 1, this gives -860.
    const float centred = panelSize.height / 2 - y + 40 * uiScale();
    // The floors at either end cannot come to the middle without showing what lies beyond the cave.
    const float offset = std::min(std::max(centred, scrollView->getMinOffset().y), scrollView->getMaxOffset().y);
    scrollView->setContentOffset({0, offset}, 1);
}

void TowerOblivionPanel::loadScoreBar() {
    const float s = uiScale();
    Node* coins = loadResourceScorBar(ResourceId::Coins);
    const Size size = coins->getContentSize();
    // Leaves room on the right for the materials: with bars 200 wide and scale 1, the coins are
    // placed 320 from the panel's edge and the materials 115.
    const Vec2 at{panelSize.width - 1.5F * size.width - 20 * s, panelSize.height - size.height / 2 - 24 * s};
    add(coins, {.at = at, .z = 1});
    coins->getChildByName("menuResource")->child<Button>("btnResource")->onPress(coinBuyCallBack)->setTag(1);

    Node* materials = loadResourceScorBar(ResourceId::EvoMaterials);
    add(materials, {.at = at + Vec2{materials->getContentSize().width + 5 * s, 0}, .z = 1});
}

// Only the current floor leads to team selection; the others say why they do not. Once the ladder
// is won no floor shown equals `currentFloor`, so each tap reports a completed battle.
void TowerOblivionPanel::battleCallBack(int floor) {
    if (floor == currentFloor) {
        removeFromParent();
        chooseTeamFor(FightMode::Tower);
    } else if (floor < currentFloor) {
        AlertView::ask("Completed!", "You have already completed this Battle.", {"OK"}, this, kCompletedAlertTag);
    } else {
        AlertView::ask("Locked!", "Win previous levels to unlock this Battle.", {"OK"}, this, kLockedAlertTag);
    }
}

void TowerOblivionPanel::crossBtnCallBack() {
    crossCallBack();
    // The hub is reopened only if the campaign map is there; otherwise closing the panel is all
    // that happens.
    if (gameApp->campaignMap) openPanel(PanelId::CampaignHub);
}

void TowerOblivionPanel::coinBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::CoinExchange);
}

}  // namespace game

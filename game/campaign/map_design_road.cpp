/*
 * Lays the battle map's road into a sideways scroll view and puts a stop on it for each battle.
 * `loadRoad` must run first, because it makes the scroll view and sets the picture width from
 * which positions are reckoned. A locked battle gets a lock, an open one a numbered node with dots
 * from the stop before, and the current one a Fight button as well. A battle that has just been
 * unlocked is drawn locked at first, and `unlockNewBattle` then adds the open pieces with an
 * animation.
 */
#include "engine/io/settings.h"
#include "game/body/product_body.h"
#include "game/campaign/map_design.h"
#include "game/campaign/map_rules.h"
#include "game/data/map_data.h"
#include "game/ui/beckoning.h"
#include "game/ui/particle_star_explosion.h"
#include "game/ui/scrollable_button.h"
#include "game/village/objects.h"

namespace game {
namespace {

constexpr int kRoadPictures = 4;
constexpr int kDotsBetweenStops = 3;
constexpr int kBurstStars = 300;

constexpr int kButtonZ = 2;
constexpr int kBossZ = 3;
constexpr int kBurstZ = 10;

std::string picture(std::string_view file) {
    return kReplaceFightMapDesignPath + std::string(file);
}

void beckon(ScrollableButton* node) {
    node->runAction(beckoningSwell(uiScale()));
    node->getImage()->runAction(beckoningBlink());
}

/// Hides a piece until the dots have reached it, and then lets it spring up.
void springUp(Node* piece, std::function<void()> then) {
    piece->setScale(0);
    // The last of three dots is full-grown after 0.8 seconds, so a wait of one second lets the
    // dots finish. The piece then overshoots to one and a half times its size, settles, and `then`
    // runs two seconds after the start.
    piece->runAction(act::sequence({act::delay(1), act::scaleTo(0.5F, 1.5F * uiScale()), act::scaleTo(0.5F, uiScale()),
                                    act::call(std::move(then))}));
}

}  // namespace

void MapDesign::loadAllBattles(bool unlocking) {
    loadRoad();
    for (int index = 0; index < std::ssize(mapData->battles); ++index) loadBattle(index, unlocking);
}

void MapDesign::loadRoad() {
    Node* road = Node::create();
    for (int number = 1; number <= kRoadPictures; ++number) {
        Sprite* part =
            addSprite(road, picture("bg-map-design-" + std::to_string(number) + ".jpg"), {.scale = uiScale()});
        const Size size = part->getScaledSize();
        // The road's width so far is the next picture's left edge: with pictures 500 wide on
        // screen, the third starts at 1000.
        const float left = road->getContentSize().width;
        part->setPosition(Vec2{left, 0} + size.center());
        road->setContentSize({left + size.width, size.height});
        // Kept unscaled, because `positionOf` scales the whole sum; a scaled width would be scaled
        // twice.
        pictureWidth = part->getContentSize().width;
    }
    scrollView = add(ScrollView::create(panelSize, ScrollView::Direction::Horizontal, road));
}

void MapDesign::loadBattle(int index, bool unlocking) {
    // Progress and battle rows are paired by index, so both lists must keep the same order and
    // length.
    const DBMyBattle& progress = mapData->myBattles[index];
    if (progress.is_unlock != 1 || (progress.isCurrent() && unlocking)) {
        addToRoad(ScrollableButton::create(picture("btn-map-design-locked.png")), index, positionOf(index));
    } else {
        ScrollableButton* node = addOpenNode(index);
        if (progress.isCurrent()) {
            beckon(node);
            addFightButton(index)->getImage()->runAction(beckoningBlink());
        }
        // The first battle has no stop before it, and `addDots` reads the position at `index - 1`.
        if (index > 0) addDots(index);
    }
    // Bosses show on locked stops too, above the node or lock.
    addBossMarker(index);
}

void MapDesign::unlockNewBattle(int index) {
    constexpr float kDotSeconds = 0.2F;
    float wait = 0;
    for (Sprite* dot : addDots(index)) {
        // The dots grow one after another, starting at 0.2, 0.4 and 0.6 seconds, each as the one
        // before is done.
        wait += kDotSeconds;
        dot->setScale(0);
        dot->runAction(act::sequence({act::delay(wait), act::scaleTo(kDotSeconds, uiScale())}));
    }

    ScrollableButton* node = addOpenNode(index);
    springUp(node, [this, node] {
        playSound("Fight/new-battle-unlock.mp3");
        scrollView
            ->add(ParticleStarExplosion::createWithTotalParticles(kBurstStars),
                  {.at = node->getPosition(), .scale = uiScale(), .z = kBurstZ})
            ->setRemovesItself(true);
        // The swell waits until the spring has brought the node to its normal size, so that the
        // two do not overlap.
        beckon(node);
    });
    ScrollableButton* fight = addFightButton(index);
    springUp(fight, [fight] { fight->getImage()->runAction(beckoningBlink()); });
}

Vec2 MapDesign::positionOf(int index) const {
    return roadPosition(mapData->battles[index].position, index, pictureWidth) * uiScale();
}

ScrollableButton* MapDesign::addToRoad(ScrollableButton* button, int index, Vec2 at) {
    // Each stop gets the callback, whatever its state; `battleCallBack` finds the battle by the
    // tag and turns away those that are not current.
    button->setCallback([this](Node* sender) { battleCallBack(sender); });
    return scrollView->add(button, {.at = at, .scale = uiScale(), .z = kButtonZ, .tag = index});
}

ScrollableButton* MapDesign::addOpenNode(int index) {
    auto* node = ScrollableButton::create(picture("btn-map-design-play-normal.png"),
                                          picture("btn-map-design-play-selected.png"));
    node->add(createLabel(std::to_string(mapData->myBattles[index].battleid), 30)->outline(kBlack, 2)->color(kGreen));
    return addToRoad(node, index, positionOf(index));
}

ScrollableButton* MapDesign::addFightButton(int index) {
    ScrollableButton* button = addToRoad(createGreenButton("Fight"), index, positionOf(index) + scaled(0, -60));
    if (tutorialLeadsTo(index, settings().getInt(kKeyGoalNo), settings().getInt(kKeyMapDesignGoalKey))) addHand(button);
    return button;
}

std::vector<Sprite*> MapDesign::addDots(int index) {
    const Vec2 from = positionOf(index - 1);
    // Three dots make four equal gaps: between stops 400 apart they stand at 100, 200 and 300,
    // clear of both nodes.
    const Vec2 step = (positionOf(index) - from) / (kDotsBetweenStops + 1);
    std::vector<Sprite*> dots;
    for (int dot = 1; dot <= kDotsBetweenStops; ++dot) {
        dots.push_back(addSprite(scrollView, picture("btn-map-design-play-dot.png"),
                                 {.at = from + step * static_cast<float>(dot), .scale = uiScale()}));
    }
    return dots;
}

void MapDesign::addBossMarker(int index) {
    const auto species = bossSpecies(mapData->battles[index]);
    if (!species) return;
    scrollView->add(Node::create(), {.at = positionOf(index) + scaled(0, 30), .z = kBossZ, .name = "bossMarker"})
        ->add(ProductBody::create(*species, Objects::kAgeLevel, false), {.scale = 0.7F * uiScale()})
        ->startNewAnimation(1);
}

void MapDesign::addHand(ScrollableButton* button) {
    addTutorialHand(button, middleOf(button) - Vec2{0, 40});
}

}  // namespace game

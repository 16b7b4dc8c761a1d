/*
 * Builds the game's one scene, starts the village up and steers its scroll view. createScene makes
 * the HUD, then the village, whose init lays the background, buildings and grid before it turns to
 * first-start records, reminders and the tutorial hand. The scroll view is made around the
 * finished village and stored last. Focusing, zooming and pausing go through that stored view, so
 * they can be used only once createScene is done.
 */
#include "game/village/game_node.h"

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/build_settings.h"
#include "game/app/time_units.h"
#include "game/data/map_data.h"
#include "game/data/resources.h"
#include "game/profile/zeku_local_notifications.h"
#include "game/profile/zeku_networking.h"
#include "game/shop/ad_view_panel.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kLootReminderDelay = kSecondsPerHour;
constexpr int kLootReminderId = 5;
constexpr int kExitAlertTag = 109;

/// Carries the painting's grass and sky on, since the view follows an object past its lower and upper edges.
void continuePainting(Node* village, Rect painting) {
    constexpr Color kGrass{63, 159, 79};
    constexpr Color kSky{47, 127, 232};
    constexpr int kUnderEverything = -1000;
    const Size size{painting.width, painting.height};
    // Each layer is as large as the painting. With a height of 1000 the grass starts at -1000 and
    // the sky at 1000, which fits a painting that starts at y 0; of the rectangle's position only
    // x is read.
    for (const auto& [color, y] : {std::pair{kGrass, -size.height}, {kSky, size.height}}) {
        village->add(ColorLayer::create(color, kOpaque, size), {.at = Vec2{painting.x, y}, .z = kUnderEverything});
    }
}

void reportStartingWallet() {
    Resources& wallet = Resources::sharedManager();
    const auto report = [&wallet](const char* event, AnyResourceId resource) {
        Resources::addResourceEvent(event, "0", resource, wallet.amountOfResource(resource));
    };
    report("initialfood", ResourceId::Food);
    report("initialbuck", ResourceId::Bucks);
    report("initialevo", ResourceId::EvoMaterials);
}

void reportStart(bool firstStart) {
    ZEKUNetworking::getInstance().sendUnPaidUserCurrentStatus();
    if (firstStart) {
        reportStartingWallet();
        // True means that the first start has been dealt with, so init takes a missing flag for a
        // first start.
        settings().setBool(kKeyIsUserComesForFirnstTime, true);
        settings().setInt(kKeyFirstTimePlayTimeStamp, GameApp::getTime());
    }
    ZEKUNetworking::getInstance().sendUserActivity("GameStart");
}

// Sets a balance through the wallet's add operation: it takes away what is there, then adds the
// target. A balance of 250 gets -250 and then the amount. The negation is done in long long so
// that it cannot overflow an int.
void setAmount(AnyResourceId resource, int amount) {
    Resources& wallet = Resources::sharedManager();
    wallet.addResource(resource, saturate(-static_cast<long long>(wallet.amountOfResource(resource))));
    wallet.addResource(resource, amount);
}

}  // namespace

GameNode* village() {
    return app().gameNode.get();
}

Node* GameNode::createScene() {
    const Size window = frameSize();
    Node* scene = Node::create();
    // add returns the child, so the half-transparent layer goes into the plain node and not
    // straight into the scene.
    scene->add(Node::create())->add(ColorLayer::create(kWhite, 127), {.z = -1});
    // The HUD comes first, since the village's start-up puts buttons on it.
    scene->add(GameHud::create(), {.z = 1});

    GameNode* node = create();
    // The same sideways offset as the campaign building has in kSites, so the game opens with that
    // building in the middle.
    const Vec2 campaignSquare = middleOf(node) + scaled(160, 0);
    ScrollView* view = scene->add(ScrollView::create(window, ScrollView::Direction::Horizontal, node));
    view->setDelegate(node);
    view->setBounces(true);
    view->setContentOffset(window.center() - campaignSquare * node->getScale());
    // Set only now, after init has run, so nothing that init calls may scroll or zoom.
    node->scrollView = view;
    return scene;
}

GameNode* GameNode::create() {
    return build<GameNode>();
}

void GameNode::startCulling(bool hide) {
    if (village() != nullptr) village()->setVisible(!hide);
}

bool GameNode::init() {
    // Registered before anything else, so that village() already answers during the rest of the
    // start-up.
    app().gameNode = this;
    windowSize = frameSize();
    setUpBackground();
    attachGrid();

    // Has to be read before reportStart, which sets the flag.
    const bool firstStart = !settings().getBool(kKeyIsUserComesForFirnstTime);
    if (firstStart) settings().setInt(kKeyFirstTimePlayTimeStamp, GameApp::getTime());
    checkDeveloperName();
    if (AdViewPanel::isAdViewPanelUnlocked()) hud()->showFreeGemButton();
    reportStart(firstStart);
    ZEKULocalNotifications::sharedManager().showLocalNotification("Your dragons are fighting hard. Claim the loot NOW!",
                                                                  kLootReminderDelay, kLootReminderId);
    MapData::getCurrentMapData(true);
    // Needs the buttons that setUpBackground has created by way of loadMainMenu.
    showArrow();
    return true;
}

void GameNode::setUpBackground() {
    Size size;
    // The size grows with each picture, so the second starts where the first ends. With two
    // pictures 2000 wide at scale 1, they span -150 to 1850 and 1850 to 3850. The content is then
    // 4000 - 600 = 3400 wide, which leaves 150 hidden on the left and 450 on the right.
    for (const char* number : {"1", "2"}) {
        Sprite* half = addSprite(this, kReplaceThemePath + "bg-main-layer-" + number + ".jpg", {.scale = uiScale()});
        const Size shown = half->getScaledSize();
        half->setPosition(Vec2{size.width - 150 * uiScale(), 0} + shown.center());
        size = {size.width + shown.width, shown.height};
    }
    // The pictures reach past both ends, so that a bounce shows no edge.
    setContentSize({size.width - 600 * uiScale(), size.height});
    continuePainting(this, {-150 * uiScale(), 0, size.width, size.height});
    // Buildings are placed from the middle of the village, so the content size must be set by now.
    // The availability check in turn needs the buildings.
    loadMainMenu();
    checkAvailability();
}

void GameNode::setupIslands() {
    const float s = uiScale();
    const auto addIsland = [this](const std::string& name, Vec2 at) {
        addSprite(this, kReplaceThemeIslandPath + name, {.at = at, .scale = 2.2F, .z = -100});
    };
    constexpr int kIslands = 4;
    constexpr float kSpacing = 2248;
    // Island centres lie half a spacing in from each end: 1124, 3372, 5620 and 7868 before
    // scaling, around a middle of 4496.
    for (int n = 1; n <= kIslands; ++n) {
        addIsland("newisland" + std::to_string(n) + ".png", scaled((static_cast<float>(n) - 0.5F) * kSpacing, 2960));
    }
    const Vec2 middle = scaled(kIslands * kSpacing / 2, 2960);
    addIsland("newislandtop.png", middle + Vec2{0, 2248.4F * s});
    addIsland("newislandbottom.png", middle - Vec2{0, 2248.4F * s});
}

void GameNode::setFocusOnPoint(Vec2 point, float seconds, bool force) {
    constexpr float kPointsPerSecond = 1500;
    constexpr float kNearEnough = 200;
    // A village point shows on screen at offset + point * scale, so this offset brings it to the
    // window's centre. For a centre at 500 and a point at 1200 with scale 1, it is -700.
    const Vec2 offset = windowSize.center() - point * getScale();
    const float distance = (offset - scrollView->getContentOffset()).length();
    if (!force && distance <= kNearEnough) return;
    // With negative seconds the speed is constant: a distance of 3000 takes two seconds.
    scrollView->setContentOffset(offset, seconds < 0 ? distance / kPointsPerSecond : seconds);
}

// Without this overload a bool second argument would convert to float and be taken as the number
// of seconds.
void GameNode::setFocusOnPoint(Vec2 point, bool force) {
    setFocusOnPoint(point, 0.1F, force);
}

void GameNode::setScaleWithAnimation(float scale, float seconds) {
    scrollView->setZoom(scale, seconds);
}

void GameNode::stopScrolling() {
    // Touches are dropped on stopping and again on starting, so that a drag does not carry over
    // from one state to the other.
    scrollView->dropTouches();
    scrollView->pause();
}

void GameNode::startScrolling() {
    scrollView->dropTouches();
    scrollView->resume();
}

void GameNode::checkDeveloperName() {
    developerMode = false;
    // An empty code turns the check off; otherwise it would match a profile whose name is empty.
    if (!kDeveloperCode.empty() && settings().getString(kKeyProfileName) == kDeveloperCode) loadDeveloperMode();
}

void GameNode::loadDeveloperMode() {
    developerMode = true;
    setAmount(ResourceId::Coins, 90'000'000);
    setAmount(ResourceId::Food, 90'000'000);
    setAmount(ResourceId::EvoMaterials, 900'000);
    setAmount(ResourceId::Bucks, 900'000);
    hud()->loadProductAnimTestButton();
}

// Back works as a toggle: it closes the exit dialog while that is on the HUD, and asks the
// question otherwise. Keys arrive here only after setTouchEnable has been called.
void GameNode::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    if (GameApp::isContainObject(hud(), exitDialog.get())) {
        exitDialog->removeFromParent();
    } else {
        exitDialog = AlertView::ask("Exit!!!", "Do you want to quit this game?", {"YES", "NO"}, this, kExitAlertTag);
    }
}

}  // namespace game

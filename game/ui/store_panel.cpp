/*
 * Prepares the window-sized node behind the game's panels and loads their standard pieces. Opening
 * a panel gives it a counted name and hides the UKOMap; removing or renaming it shows the map
 * again. The loaders keep weak references to what they add, and later pieces are measured from
 * earlier ones. A panel therefore loads its background first, then the top bar, and then the
 * bottom bar, cross button and title.
 */
#include "game/ui/store_panel.h"

#include "game/campaign/uko_map.h"
#include "game/village/game_node.h"

namespace game {
namespace {

// The dim lies lowest, the bars stand above it, and the title and cross button share the top
// layer.
constexpr int kDimZ = -1;
constexpr int kBarZ = 1;
constexpr int kTitleZ = 2;

}  // namespace

bool StorePanel::init() {
    gameApp = GameApp::sharedApplication();
    panelSize = frameSize();
    setContentSize(panelSize);
    // The counter is raised first, so a count of 4 names this panel "gHudAddedPanel-5", and open
    // panels get different names.
    setName(std::string(kOpenMarker) + std::to_string(++gameApp->panelCounter));
    UKOMap::setUKOMapVisible(false);
    return true;
}

bool StorePanel::initWithTouch() {
    // This is StorePanel's own init, not the derived one. Derived classes call initWithTouch from
    // their init, so dispatching to theirs here would recurse without end.
    if (!init()) return false;
    setTouchEnable();
    return true;
}

// The handlers are virtual, so a panel reacts to touches by overriding them and need not register
// again.
void StorePanel::setTouchEnable() {
    listenToTouches({.swallows = true,
                     .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void StorePanel::removeFromParentAndCleanup(bool cleanup) {
    // The node may be gone once this returns, so only a static call follows.
    Node::removeFromParentAndCleanup(cleanup);
    UKOMap::setUKOMapVisible(true);
}

void StorePanel::resetName(std::string_view name) {
    setName(name);
    UKOMap::setUKOMapVisible(true);
}

void StorePanel::crossCallBack(Node* /*sender*/) {
    village()->checkAvailability();
    playSound("market-cross.mp3");
    removeFromParent();
}

void StorePanel::loadBackgroundColor(int opacity) {
    dimLayer = add(ColorLayer::create(kBlack, opacity, panelSize), {.z = kDimZ});
}

void StorePanel::loadBackground() {
    loadBackground(kReplaceStorePath + "bg-store-panel-large.png");
}

void StorePanel::loadBackground(std::string_view picture) {
    background = addSprite(this, picture, {.at = panelSize.center()});
    stretchTo(background.get(), panelSize);
}

void StorePanel::loadSmallBackground(std::string_view picture) {
    background = addSprite(this, picture, {.at = panelSize.center(), .scale = uiScale()});
}

void StorePanel::loadTopBar() {
    loadTopBar(kReplaceStorePath + "top-bar.png");
}

void StorePanel::loadTopBar(std::string_view picture) {
    topBar = addSprite(this, picture, {.z = kBarZ});
    // The bar spans the window but keeps its normal height. The scale is set before the position,
    // which reads the scaled height to bring the bar's top edge to the window's.
    topBar->setScale(scaleForWidth(topBar.get(), panelSize.width), uiScale());
    topBar->setPosition({panelSize.width / 2, panelSize.height - topBar->getScaledSize().height / 2});
}

void StorePanel::loadBottomBar() {
    // Without a top bar nothing is added, since the height and x scale are both taken from it.
    if (!topBar) return;
    bottomBar = addSprite(this, kReplaceStorePath + "bg-store-panel-large-down.png",
                          {.at = Vec2{panelSize.width / 2, topBar->getScaledSize().height / 2}, .z = kBarZ});
    bottomBar->setScale(topBar->getScaleX(), uiScale());
}

void StorePanel::loadTitle(std::string_view title, float drop) {
    const float s = uiScale();
    const float height = GameApp::isContainObject(this, topBar.get()) ? topBar->getScaledSize().height : 60 * s;
    // The title hangs 35 points below the top of a centred background. At scale 1, a 768 high
    // window with a 568 high background gives 668 - 35 = 633. Without a background it hangs 30
    // below the window's top.
    const float y =
        background ? (panelSize.height + background->getScaledSize().height) / 2 - 35 * s : panelSize.height - 30 * s;
    titleLabel = add(createHeadline(title, 40 * s)->box({panelSize.width, height}),
                     {.at = Vec2{panelSize.width / 2, y - drop * s}, .z = kTitleZ});
}

void StorePanel::loadFullScreen(std::string_view title, std::string_view picture) {
    loadBackground(picture);
    loadTopBar();
    loadCrossButton();
    loadTitle(title, kTitleDrop);
}

void StorePanel::loadPopupWindow(std::string_view title, float titleDrop, float room) {
    loadBackgroundColor(kDeepDim);
    loadSmallBackground(kReplaceStoreProductUpdatePath + "bg-product-evolve-info.png");
    loadTopBar(kReplaceStorePath + "bg-store-panel-small-top.png");
    // Replaces the full-width placement from loadTopBar: the band now hangs from the top edge of
    // the small window.
    topBar->place(
        {.at = Vec2{panelSize.width / 2, background->getBounds().top()}, .scale = uiScale(), .anchor = Vec2{0.5F, 1}});
    // Narrowing comes before the cross button, which is placed from the background's drawn width.
    if (room > 0) {
        keepToRoom(background.get(), room);
        keepToRoom(topBar.get(), room);
    }
    loadCrossButton();
    loadTitle(title, titleDrop);
}

void StorePanel::loadCrossButton() {
    loadCrossButton(kReplaceButtonPath + "btn-cross-normal.png");
}

void StorePanel::loadCrossButton(std::string_view picture) {
    Button* button = createButton(picture)->onPress([this](Node* sender) { crossCallBack(sender); });
    button->place({.scale = uiScale(), .tag = 0});
    crossButton = button;

    const Vec2 halfWindow = (background ? background->getScaledSize() : panelSize).center();
    // At scale 1, a 600 by 400 window and a 40 by 40 button give 300 - 20 - 5 = 275 and 200 - 20 -
    // 5 = 175. The button then stands 275 left of the centre and 175 above it, in the upper left
    // corner.
    const Vec2 inset = halfWindow - button->getScaledSize().center() - scaled(5, 5);
    add(Menu::create({button}), {.at = panelSize.center() + Vec2{-inset.x, inset.y}, .z = kTitleZ});
}

Size StorePanel::getTableViewContentSize() const {
    return {getContentSize().width, 360 * uiScale()};
}

// At scale 1 in a 768 high window, y is 384 - 220 = 164.
Vec2 StorePanel::getTableViewPosition() const {
    return {0, static_cast<float>(panelSize.height / 2.0 - 220.0 * uiScale())};
}

// The height equals that of the table's content, so one row of cards fills it.
Size StorePanel::cellSizeForTable() {
    return scaledSize(250, 360);
}

}  // namespace game

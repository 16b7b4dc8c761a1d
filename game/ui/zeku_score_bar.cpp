/*
 * Builds the status bar and keeps it up to date. The bar is a single shared object, made on first
 * use, and its pieces are placed from the window's size while it is built. After that
 * updateScoreBar() brings in new values, and the buttons' callbacks open the matching panels
 * through the HUD.
 */
#include "game/ui/zeku_score_bar.h"

#include "engine/audio/audio.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/store_panel.h"
#include "game/ui/wallet_labels.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

/// Between the columns of resource bars, and from the window's right edge.
constexpr float kBarGap = 10;
/// Between the bars and what is drawn beside them.
constexpr float kBesideGap = 5;

// A strong hold, since the bar can exist before it has a parent to keep it alive.
struct SharedBar {
    Held<ZEKUScoreBar> bar;
};

// The player must be set before the bar is first asked for, because the level badge reads the
// level while the bar is being built.
const DBUserInfo& player() {
    return *app().user;
}

}  // namespace

ZEKUScoreBar* ZEKUScoreBar::sharedManager() {
    Held<ZEKUScoreBar>& bar = GameApp::shared<SharedBar>().bar;
    if (!bar) bar = hold(create());
    return bar.get();
}

ZEKUScoreBar* ZEKUScoreBar::create() {
    return build<ZEKUScoreBar>();
}

bool ZEKUScoreBar::init() {
    loadScoreBar();
    return true;
}

void ZEKUScoreBar::loadScoreBar() {
    loadLevelBadge({10, -6});
    loadExperienceBar({25, -20});
    // Coins stand to the left of food in the top row; the other two hang below food, 50 and 100
    // points down. Evo materials have no callback, so pressing that bar opens nothing.
    loadResourceBar(ResourceId::Coins, 1, 0, coinBuyCallBack);
    loadResourceBar(ResourceId::Food, 0, 0, foodBuyCallBack);
    loadResourceBar(ResourceId::EvoMaterials, 0, 50, {});
    loadResourceBar(ResourceId::Bucks, 0, 100, inAppCallBack);
}

void ZEKUScoreBar::loadLevelBadge(Vec2 inset) {
    levelButton = StorePanel::createButton(kImagesResourceBarPath + "xpr.png")->onPress(scoreBarCallBack);
    levelButton->place({.scale = 1.2F * uiScale(), .tag = 18});
    const Vec2 half = levelButton->getScaledSize().center();
    // Heights grow upwards, so the inset {10, -6} moves the badge 10 points right and 6 down from
    // the window's corner.
    add(Menu::create({levelButton}), {.at = Vec2{half.x, windowSize.height - half.y} + inset * uiScale(), .z = 2});

    // The box uses the unscaled size, as the label is a child and takes on the button's scale.
    levelLabel = StorePanel::createLabel(std::to_string(player().level), 24)->box(levelButton->getContentSize());
    levelButton->add(levelLabel, {.at = middleOf(levelButton), .color = kWhite});
}

void ZEKUScoreBar::loadExperienceBar(Vec2 inset) {
    Button* frame = StorePanel::createButton(kImagesResourceBarPath + "xp-bar-frame.png")->onPress(scoreBarCallBack);
    frame->place({.scale = uiScale(), .tag = 12});
    const Vec2 half = frame->getScaledSize().center();
    add(Menu::create({frame}), {.at = Vec2{half.x, windowSize.height - half.y} + inset * uiScale(), .z = 1});

    experienceBarButton = frame;
    // The filled part is not set here; updateScoreBar() does that.
    experienceProgress = frame->add(ProgressBar::create(kImagesResourceBarPath + "xp-bar-progress.png"),
                                    {.at = middleOf(frame), .z = 1});
}

Node* ZEKUScoreBar::loadResourceBar(AnyResourceId resource, int column, float drop, Button::Callback onPress) {
    const float s = uiScale();
    Node* bar = StorePanel::loadResourceScorBar(resource);
    const Size size = bar->getContentSize();
    // Divided by the scale because reachBesideBars() counts in layout points.
    barWidth = size.width / s;
    const Vec2 corner{windowSize.width - size.width / 2 - kBarGap * s, windowSize.height - size.height / 2 - 24 * s};
    // At a scale of 1, a bar 150 wide in column 1 moves 160 to the left of column 0.
    const Vec2 step{static_cast<float>(column) * (size.width + kBarGap * s), drop * s};
    add(bar, {.at = corner - step, .z = 2});

    if (!onPress) return bar;
    // These names are given in StorePanel::loadResourceScorBar and must match it.
    bar->getChildByName("menuResource")
        ->child<Button>("btnResource")
        ->onPress(std::move(onPress))
        ->setTag(resource.value);
    return bar;
}

float ZEKUScoreBar::reachBesideBars(int columns) const {
    // With a layout 1000 wide and bars of 150, two columns leave 500 - 2 * 160 - 5 = 175.
    return layoutWidth() / 2 - static_cast<float>(columns) * (barWidth + kBarGap) - kBesideGap;
}

void ZEKUScoreBar::updateScoreBar() {
    experienceProgress->setPercent(player().experiencePercent());
    levelLabel->setText(std::to_string(player().level));
    WalletLabels::refresh();
}

void ZEKUScoreBar::scoreBarCallBack(Node* /*sender*/) {
    openPanel(PanelId::Profile);
}

void ZEKUScoreBar::coinBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::CoinExchange);
}

void ZEKUScoreBar::foodBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::FoodExchange);
}

void ZEKUScoreBar::inAppCallBack(Node* /*sender*/) {
    audio().playEffect(kImagesMinigameSoundsPath + "resource-tab.mp3");
    openPanel(PanelId::GemShop);
}

}  // namespace game

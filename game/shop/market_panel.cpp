/*
 * Runs the market window: one open panel that swaps its content between habitats, gems and
 * creatures. sharedManager finds or creates the panel through a weak reference, and removal clears
 * that reference. loadPanel is the centre: it records the id, rebuilds the tab menu from it and
 * then replaces the content.
 */
#include "game/shop/market_panel.h"

#include "game/shop/buy_product.h"
#include "game/shop/buy_product_land.h"
#include "game/shop/in_app_panel.h"
#include "game/village/game_hud.h"
#include "game/village/objects.h"

namespace game {
namespace {

constexpr Color kChosenCaption{0, 103, 249};
constexpr Color kIdleCaption{175, 175, 175};

// A type of its own, so that GameApp::shared can keep the reference for this file.
struct OpenMarket {
    Weak<MarketPanel> panel;
};

Weak<MarketPanel>& openMarket() {
    return GameApp::shared<OpenMarket>().panel;
}

}  // namespace

MarketPanel* MarketPanel::create() {
    return build<MarketPanel>();
}

MarketPanel* MarketPanel::sharedManager() {
    // A new panel is only created here; it is not added to any parent.
    if (!openMarket()) openMarket() = create();
    return openMarket().get();
}

bool MarketPanel::init() {
    if (!initWithTouch()) return false;
    Objects::resetHighLightSelf();
    GameHud::resetScoreBar();
    loadBackground();
    loadTopBar();
    loadBottomBar();
    loadCrossButton();
    crossButton->onPress([this](Node*) { crossCallBack(); });
    return true;
}

void MarketPanel::removeFromParentAndCleanup(bool cleanup) {
    // Cleared before the base removes the panel, so a sharedManager call from here on creates a
    // new one instead of returning the one that is leaving.
    openMarket() = {};
    StorePanel::removeFromParentAndCleanup(cleanup);
}

void MarketPanel::crossCallBack() {
    playSound("market-cross.mp3");
    removeFromParent();
}

void MarketPanel::loadPanel(PanelId id) {
    // The gem bundles have a close button of their own, so the content may have left by itself.
    const bool hasContent = GameApp::isContainObject(this, content.get());
    // Choosing the current tab again does nothing while its content is still there, but brings it
    // back if it has closed itself.
    if (hasContent && id == contentId) return;
    // Set before loadStoreMenu, which reads it to decide how the tab looks.
    contentId = id;
    loadStoreMenu();
    if (hasContent) content->removeFromParent();
    content = {};

    if (id == PanelId::HabitatMarket) {
        playSound("market-habitats.mp3");
        content = add(BuyProductLand::create(), {.z = 1});
    } else if (id == PanelId::MarketGemShop) {
        playSound("market-buildings.mp3");
        // The gem shop goes in at 2, above the tab menu at 1, while the other two lists share the
        // menu's level.
        content = add(InAppPanel::create(), {.z = 2});
    } else if (id == PanelId::CreatureMarket) {
        playSound("market-products.mp3");
        content = add(BuyProduct::create(), {.z = 1});
    }
}

void MarketPanel::loadStoreMenu() {
    // The menu is rebuilt on each change, since the tab's picture and caption colour are fixed
    // when it is created.
    if (storeMenu) storeMenu->removeFromParent();
    const bool chosen = contentId == PanelId::CreatureMarket;
    const std::string folder = kReplaceButtonPath + "Market/";
    const std::string lit = folder + "btn-animal-market-selected.png";

    Button* tab = createButton(chosen ? lit : folder + "btn-animal-market.png", lit);
    tab->onPress([this](Node* sender) { storeMenuCallBack(sender); });
    // The tag holds the panel's id, which storeMenuCallBack casts back to choose the content.
    tab->place({.scale = uiScale(), .tag = toInt(PanelId::CreatureMarket)});
    addButtonLowerText(tab, gameApp->creatureNoun + "es", 24)->setColor(chosen ? kChosenCaption : kIdleCaption);

    storeMenu = add(Menu::create({tab}), {.at = Vec2{panelSize.width / 2, 40 * uiScale()}, .z = 1});
    storeMenu->alignInRow(5 * uiScale());
}

void MarketPanel::storeMenuCallBack(const Node* sender) {
    loadPanel(static_cast<PanelId>(sender->getTag()));
}

}  // namespace game

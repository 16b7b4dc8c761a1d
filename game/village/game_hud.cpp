/*
 * Sets up the HUD over the village and opens panels on it. init() registers the HUD with the app
 * and leaves the rest to the first frame, when the score bar, any waiting rewards, the greeting or
 * the jigsaw, and the fixed buttons are added. The fixed buttons share one callback, which tells
 * them apart by tag.
 */
#include "game/village/game_hud.h"

#include "engine/io/settings.h"
#include "game/body/product_body.h"
#include "game/data/rows/db_my_battle.h"
#include "game/events/jigsaw_main_node.h"
#include "game/shop/ad_view_panel.h"
#include "game/ui/messege.h"
#include "game/ui/zeku_menu.h"
#include "game/ui/zeku_score_bar.h"

namespace game {
namespace {

constexpr int kOfferTag = 0;
constexpr int kFreeGemsTag = 1;
constexpr int kOfferBody = 6505;
/// How far right of the window's middle the "Free Gems" button stands, in layout points.
constexpr float kFreeGemsOffset = 65;

Button* createWideButton(std::string_view title) {
    return StorePanel::createButtonWithTitle(kReplaceButtonPath + "btn-rect-cir-green-nor-wide.png", title,
                                             30 * uiScale());
}

}  // namespace

// Set by GameHud::init(). openPanel() uses the result directly, so it needs a HUD that has been
// created.
GameHud* hud() {
    return app().gameHud.get();
}

void openPanel(PanelId id) {
    hud()->loadStorePanel(id);
}

GameHud* GameHud::create() {
    return build<GameHud>();
}

bool GameHud::init() {
    // Registered first, so that whatever is built from here on can reach this HUD through hud().
    app().gameHud = this;
    app().campaignMap = {};
    windowSize = frameSize();
    // On the first frame, when the village has started up too.
    runAction(act::call([this] { CallAfterLoad(); }));
    return true;
}

void GameHud::CallAfterLoad() {
    add(ZEKUScoreBar::sharedManager(), {.z = kPanelZ});
    // Text left under this key means rewards are still waiting to be shown.
    if (!settings().getString(kKeyRewardDetailsGacha).empty()) loadStorePanel(PanelId::RewardQueue);
    // A video watched before the game ended is still owed its gems.
    if (settings().getBool(kKeyIsAdWatchCompleted)) AdViewPanel::loadRewardShowPanel();
    if (DBMyBattle::isFistTime()) {
        add(Messege::create(), {.z = kMessageZ});
    } else {
        // The jigsaw comes up as a popup one second later, and not at all in a session that begins
        // with the message.
        scheduleOnce("jigsaw", 1, [this] { callAfterSomeTimes(); });
    }
    loadStaticButton();
}

void GameHud::callAfterSomeTimes() {
    loadJigsaw(true);
}

void GameHud::loadJigsaw(bool asPopup) {
    // Set before the node is created, so that the mode is already in place while it is being
    // built.
    app().jigsawPopupMode = asPopup;
    add(JigsawMainNode::create(), {.z = kPanelZ});
}

// Removes the context action bar; the status bar with level and wallet stays.
void GameHud::resetScoreBar() {
    if (ZEKUMenu* bar = ZEKUMenu::sharedManager()) bar->removeMenu();
}

void GameHud::loadStaticButton() {
    Button* offer = StorePanel::createButton(kImagesButtonPath + "pack-chest-offer.png");
    const float middle = middleOf(offer).x;
    offer->add(StorePanel::addLabelShadow(StorePanel::createLabel("PACKS", 22)),
               {.at = Vec2{middle, 12}, .z = 20, .name = "lblOfferInfo", .color = kWhite});
    ProductBody* chest = addDecoration(offer, kOfferBody, {.at = Vec2{middle, 0}, .z = 10});
    // Multiplied rather than set, to keep the scale that addDecoration() gave the chest.
    chest->setScale(chest->getScale() * 0.85F);

    // Below the column of resource bars, clear of the gems.
    const Vec2 corner = Vec2{windowSize.width, windowSize.height} - scaled(10, 175);
    addButton(this, offer,
              {.at = corner - middleOf(offer) * uiScale(), .scale = uiScale(), .z = kPanelZ, .tag = kOfferTag},
              [this](Node* sender) { staticButtonCallBack(sender); });
}

void GameHud::showFreeGemButton() {
    const Vec2 at = Vec2{windowSize.width / 2, windowSize.height} + scaled(kFreeGemsOffset, -40);
    Button* button = addButton(this, createWideButton("Free Gems"),
                               {.at = at, .scale = uiScale(), .name = "freeGemBtn", .tag = kFreeGemsTag},
                               [this](Node* sender) { staticButtonCallBack(sender); });
    // It shares the top row with the coin and food bars.
    keepToRoom(button, 2 * (ZEKUScoreBar::sharedManager()->reachBesideBars(2) - kFreeGemsOffset));
    button->getParent()->setName("freeGemMenu");
}

void GameHud::loadProductAnimTestButton() {
    const Vec2 at = Vec2{windowSize.width / 2, windowSize.height} + scaled(-215, -40);
    // It has a callback of its own and so needs no tag.
    addButton(this, createWideButton("Products"), {.at = at, .scale = uiScale()},
              [this](Node*) { animTestBtnCallBack(); });
}

void GameHud::staticButtonCallBack(Node* sender) {
    if (sender->getTag() == kOfferTag) {
        loadStorePanel(PanelId::PackOffer);
        playSound("click.mp3");
    } else if (sender->getTag() == kFreeGemsTag) {
        playSound("dragon-cineplex-open.mp3");
        AdViewPanel::loadAdViewPanel();
    }
}

void GameHud::animTestBtnCallBack() {
    loadStorePanel(PanelId::AnimationViewer);
}

}  // namespace game

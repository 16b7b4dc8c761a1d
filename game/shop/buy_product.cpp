#include "game/shop/buy_product.h"

#include "game/battle/elements.h"
#include "game/data/resources.h"
#include "game/data/rows/db_my_product.h"
#include "game/events/reward_collect_panel.h"
#include "game/shop/market_panel.h"
#include "game/shop/market_rules.h"
#include "game/shop/summon_goal.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace game {
namespace {

void addTutorialArrow(Node* cell) {
    const float s = uiScale();
    const Vec2 rest = scaled(40, 200);
    Sprite* arrow = addSprite(cell, kReplaceStorePath + "btn-right.png",
                              {.at = rest, .scale = s, .z = 10, .anchor = Vec2{1, 0.5F}});
    arrow->runAction(act::loop({act::moveTo(0.25F, rest), act::moveTo(0.25F, scaled(80, 200)),
                                act::scaleTo(0.2F, 0.7F * s, 1.25F * s), act::scaleTo(0.2F, s)}));
    arrow->runAction(act::loop(
        {act::delay(0.55F), act::tintTo(0.15F, {255, 155, 0}), act::tintTo(0.15F, kWhite), act::delay(0.05F)}));
}

}  // namespace

BuyProduct* BuyProduct::create() {
    return build<BuyProduct>();
}

bool BuyProduct::init() {
    if (!StorePanel::init()) return false;
    loadTitle("Summon", kTitleDrop);
    reorderAllSelectedProduct();
    loadTableView();
    loadAllTab();
    loadScoreBar();
    return true;
}

void BuyProduct::reorderAllSelectedProduct() {
    std::vector<DBProductInfo> source = DBProductInfo::getElementaLALLProducts(currentTab, 0);
    std::erase_if(source, [](const DBProductInfo& row) { return DBMyProduct::totalProductNumber(row.productid) > 0; });
    shown = inMarketOrder(source, &DBProductInfo::level, playerLevel());
}

void BuyProduct::loadAllTab() {
    if (tabMenu) tabMenu->removeFromParent();
    tabMenu = add(Menu::create(), {.at = Vec2{panelSize.width / 2, panelSize.height - 140 * uiScale()}, .z = 1});
    for (int tab = kAllElements; tab <= Elements::numberofElement(); ++tab) {
        const std::string stem =
            kReplaceStoreTabPath +
            (tab == kAllElements ? "btn-tab-allitem-element" : "btn-tab-element-" + std::to_string(tab));
        const std::string plain = stem + ".png";
        const std::string lit = stem + "-selected.png";
        Button* button = tab == currentTab ? createButton(lit, plain) : createButton(plain, lit);
        tabMenu->add(button, {.scale = uiScale(), .tag = tab})->onPress([this](Node* sender) { tabCallBack(sender); });
    }
    tabMenu->alignInRow(5 * uiScale());
}

void BuyProduct::tabCallBack(const Node* sender) {
    if (sender->getTag() == currentTab) return;
    playSound("click.mp3");
    currentTab = sender->getTag();
    loadAllTab();
    reorderAllSelectedProduct();
    tableView->reloadData();
}

void BuyProduct::loadScoreBar() {
    Node* coins = loadResourceScorBar(ResourceId::Coins);
    const Size bar = coins->getContentSize();
    const Vec2 at = Vec2{panelSize.width - 1.5F * bar.width, panelSize.height - bar.height / 2} - scaled(20, 24);
    add(coins, {.at = at, .z = 1});
    Button* frame = coins->getChildByName("menuResource")->child<Button>("btnResource");
    frame->onPress(coinBuyCallBack)->setTag(toInt(ResourceId::Coins));
    add(loadResourceScorBar(ResourceId::Bucks), {.at = at + Vec2{bar.width + 5 * uiScale(), 0}, .z = 1});
}

void BuyProduct::coinBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::CoinExchange);
}

bool BuyProduct::isOnSale(const DBProductInfo& species) {
    return species.level <= playerLevel() || village()->developerMode;
}

void BuyProduct::fillCell(TableView* /*table*/, Node* cell, int index) {
    const DBProductInfo& species = shown.at(index);
    Node* card = addCard(cell, kReplaceStorePath + "background-" + std::to_string(species.element) + ".png", index);
    Sprite* portrait = addSprite(
        card, kReplaceSkeletalAnimationAnimalFrontFacePath + "pi" + std::to_string(species.productid) + "b.png",
        {.at = Vec2{0, 50}, .scale = 0.8F});
    addLine(card, createLabel(species.name, 24)->color(kWhite), 30, 100);
    // The card is scaled as a whole, so the gap between its stars is in plain points.
    card->add(loadProductStar(species.star, 25, 5),
              {.at = middleOf(card) - Vec2{30 * static_cast<float>(species.star) + 15, 30}});
    addElementFlag(card, species.element);

    if (isOnSale(species)) {
        addPrice(card, species.price);
    } else {
        addShader(portrait);
        addLevelNotice(card, species.level);
    }
    if (index == 0 && awaitedSummon() != AwaitedSummon::None && species.level <= playerLevel()) addTutorialArrow(cell);
}

void BuyProduct::buttonClicked(int index) {
    if (index < 0 || index >= std::ssize(shown)) return;
    const DBProductInfo& species = shown[index];
    if (!isOnSale(species)) return showLevelAlert(species.level);
    if (!Resources::checkResourceAvailable(species.price, false)) return openPanel(PanelId::PackOffer);

    const bool bought = saveTogether([&] {
        if (!Resources::sharedManager().addResourceForBuy(species.price)) return false;
        RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, species.productid);
        if (awaitedSummon() == AwaitedSummon::First) noteFirstSummon();
        return true;
    });
    if (!bought) return;
    MarketPanel::sharedManager()->removeFromParent();
    openPanel(PanelId::RewardQueue);
}

}  // namespace game

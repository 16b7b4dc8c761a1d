/*
 * A popup that offers the selected creature its next tier, with the gains and the price. init
 * settles creature and nextEvolve, and the rows, price and payment all read these two. A press on
 * the button either pays and has the ProductUpdate panel beneath apply the tier, or explains what
 * is lacking through an alert. The answer to that alert comes back to alertViewCallBack, which
 * closes the panels and leads to a place where the player can get more.
 */
#include "game/care/product_evolve.h"

#include "game/body/product_body.h"
#include "game/campaign/tower_oblivion.h"
#include "game/care/care_rules.h"
#include "game/care/care_widgets.h"
#include "game/care/product_update.h"
#include "game/data/resources.h"
#include "game/profile/analytics_event.h"
#include "game/profile/resource_events_manager.h"
#include "game/village/game_hud.h"
#include "game/village/objects.h"

namespace game {
namespace {

// Used as alert tags, by which alertViewCallBack tells the two questions apart.
enum Alert { kMaterialShortage = 1, kCoinShortage = 2 };

constexpr float kTextSize = 16;
/// On top of the UI scale, which the bars bring with them.
constexpr float kBarScale = 0.6F;
constexpr int kCheerSequence = 3;

}  // namespace

ProductEvolve* ProductEvolve::create() {
    return build<ProductEvolve>();
}

bool ProductEvolve::init() {
    creature = selectedCreature();
    // The order matters: the null check guards progressOf, and the touch setup comes last, so a
    // refused popup never starts it. The Evolve state also has to hold before the next tier is
    // dereferenced below.
    if (creature == nullptr || progressOf(*creature) != Progress::Evolve || !initWithTouch()) return false;
    nextEvolve = *nextTierOf(*creature);
    playSound("product-update-open.mp3");
    // Comes before the loaders below, since the score bars and the rows are placed by the bounds
    // of the background.
    loadPopupWindow("Evolve", 15);
    loadScoreBar();
    loadEvolveInfo();
    loadEvolvePrice();
    loadEvolveButton();
    loadProductBody();
    return true;
}

void ProductEvolve::loadScoreBar() {
    const float s = uiScale();
    Node* coins = add(loadResourceScorBar(ResourceId::Coins), {.scale = kBarScale, .z = 1});
    const float width = coins->getScaledSize().width;
    // Places the bar by its middle, half its scaled width in from the background's right edge and
    // 120 scaled points further left. The materials bar then follows one width and a small gap to
    // the right.
    coins->setPosition({background->getBounds().right() - width / 2 - 120 * s, panelSize.height / 2 + 210 * s});
    buttonOfResourceBar(coins)->onPress(coinBuyCallBack)->setTag(toInt(ResourceId::Coins));
    add(loadResourceScorBar(ResourceId::EvoMaterials),
        {.at = coins->getPosition() + Vec2{width + 5 * s, 0}, .scale = kBarScale, .z = 1});
}

void ProductEvolve::loadEvolveInfo() {
    const Stats& now = creature->myFighter;
    // A copy, so adding the tier's stats for the preview leaves the creature itself unchanged.
    Stats evolved = now;
    evolved.addStats(nextEvolve);

    Node* gains = add(Node::create(), {.z = 1});
    // The x starts from 0 and not from the background's edge, because each row adds that edge
    // itself.
    Vec2 at = Vec2{0, background->getBounds().top()} + scaled(300, -140);
    // The level row compares the caps of the two tiers; the others compare the creature's stats
    // with and without the tier's additions. Each row stands 40 scaled points below the last.
    for (Node* row :
         {loadEvolveInfo("Level Up", creature->fighterEvolve->level_cap, nextEvolve.level_cap),
          loadEvolveInfo("Power", now.power, evolved.power), loadEvolveInfo("Hp", now.health, evolved.health),
          loadEvolveInfo("Attack", now.attack, evolved.attack),
          loadEvolveInfo("Defence", now.defence, evolved.defence)}) {
        gains->add(row, {.at = at});
        at += scaled(0, -40);
    }
}

Node* ProductEvolve::loadEvolveInfo(std::string_view name, int current, int evolved) const {
    const Vec2 left{background->getBounds().x, 0};
    Node* row = Node::create();
    const auto addText = [&](std::string_view text, float x) {
        return row->add(createWhiteLabel(text, kTextSize)->box(scaledSize(200, 60)), {.at = left + scaled(x, 0)});
    };
    addText(name, 0)->align(Align::Right);
    addText(std::to_string(current), 150);
    // The picture is the whole row's backing, so it goes under the texts.
    addSprite(row, kReplaceStoreProductUpdatePath + "bg-arrow.png",
              {.at = left + scaled(220, 0), .scale = uiScale(), .z = -1});
    addText(std::to_string(evolved), 280);
    return row;
}

void ProductEvolve::loadEvolvePrice() {
    Node* chips = add(Node::create(), {.at = panelSize.center()});
    for (const auto& [resource, x] : {std::pair{ResourceId::Coins, -75.0F}, {ResourceId::EvoMaterials, 25.0F}}) {
        chips->add(loadUpdateValue(resource, Resources::getAmountResource(nextEvolve.price, resource), kTextSize),
                   {.at = scaled(x, -120)});
    }
}

void ProductEvolve::loadEvolveButton() {
    // The button stays active when the player cannot pay, since the press is what leads to the
    // explanation.
    addButton(this, createButton(kReplaceStoreProductUpdatePath + "btn-evolve-panel.png"),
              {.at = panelSize.center() + scaled(0, -180), .scale = uiScale(), .z = 1, .tag = 0},
              [this](Node*) { evolveCallBack(); });
}

void ProductEvolve::loadProductBody() {
    const int age = Objects::productAgeLevel();
    const float scale = (age == 1 ? 1.5F : 1) * uiScale();
    ProductBody* body = add(ProductBody::create(creature->productInfo.productid, age, false),
                            {.at = panelSize.center() + scaled(-170, -50), .z = 1});
    // The negative width mirrors the body; the height stays positive, so it remains upright.
    body->setScale(-scale, scale);
    body->startNewAnimation(kCheerSequence);
}

void ProductEvolve::coinBuyCallBack(Node* /*sender*/) {
    openPanel(PanelId::CoinExchange);
}

void ProductEvolve::evolveCallBack() {
    // The panel beneath has to carry out the evolution, so a press does nothing when the parent is
    // of another type.
    auto* detail = dynamic_cast<ProductUpdate*>(getParent());
    if (detail == nullptr) return;
    // Checked outside the save, so a shortage ends in an alert with nothing reported, paid or
    // changed.
    if (!Resources::checkResourceAvailable(nextEvolve.price, false)) return explainShortage();
    const bool evolved = saveTogether([&] {
        // Has to run before detail->evolve, so that the tier it reads from the creature is the one
        // being left.
        reportEvolution();
        // A payment that fails ends the step here, with the creature not evolved and the popup
        // still open.
        if (!Resources::sharedManager().addResourceForBuy(nextEvolve.price)) return false;
        detail->evolve(nextEvolve);
        return true;
    });
    if (!evolved) return;
    removeFromParent();
}

void ProductEvolve::reportEvolution() const {
    sendAnalyticsEvent("ProductEvolve", "ProductEvolve", "Cost:" + nextEvolve.price, 1);
    ResourceEventsManager::getInstance().addEventForEvo(
        "gaeEvoSpend", "ProductEvolve", std::to_string(creature->myProduct->my_tier),
        Resources::getAmountResource(nextEvolve.price, ResourceId::EvoMaterials));
}

void ProductEvolve::explainShortage() {
    const auto amounts = amountsOfPrice(nextEvolve.price);
    // A price that does not yield both amounts brings up no alert.
    if (!amounts) return;
    const auto [coins, materials] = *amounts;
    // Materials are asked about first, so a player who lacks both hears only of the materials.
    if (!Resources::checkResourceAvailable(ResourceId::EvoMaterials, materials, false)) {
        AlertView::ask("Resource Shortage", "Get more Evolve materials from Cave of Mystery", {"Battle", "Later"}, this,
                       kMaterialShortage);
    } else if (!Resources::checkResourceAvailable(ResourceId::Coins, coins, false)) {
        AlertView::ask("Sorry!!!", "You don't have sufficient coins", {"Buy", "Claim", "Later"}, this, kCoinShortage);
    }
}

// Any answer closes this popup and the panels beneath, "Later" included. The index follows the
// order of the alert's buttons: for coins, 0 opens the exchange, 1 opens the campaign hub and 2
// does no more than close; for materials, 0 leads to the cave and 1 just closes.
void ProductEvolve::alertViewCallBack(int alertTag, int buttonIndex) {
    removeFromParent();
    // From here on only the arguments are used, since the popup has already been removed.
    ProductUpdate::closeWithCollection();
    if (alertTag == kMaterialShortage && buttonIndex == 0) {
        playSound("cave-of-mystery-open.mp3");
        TowerOblivion::sharedManager()->loadTowerOblivionPanel();
    }
    if (alertTag == kCoinShortage && buttonIndex == 0) openPanel(PanelId::CoinExchange);
    if (alertTag == kCoinShortage && buttonIndex == 1) openPanel(PanelId::CampaignHub);
}

}  // namespace game

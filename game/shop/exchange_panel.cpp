/*
 * Builds three offer cards from the given terms and carries a purchase through its dialogs. A
 * press stores the offer's index and asks for confirmation; the answer comes back through
 * alertViewCallBack, which either runs the exchange or, after a shortage, leads to the gem shop.
 * The credit, the charge and the subclass's onExchanged share one commit.
 */
#include "game/shop/exchange_panel.h"

#include "game/data/resources.h"
#include "game/profile/zeku_networking.h"
#include "game/shop/shop_widgets.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kConfirmationTag = 1;
constexpr int kShortageTag = 2;
constexpr int kAgreeButton = 0;
constexpr float kCardSpacing = 300;

void addPrice(Button* button, const ExchangeOffer& offer) {
    const Vec2 middle = middleOf(button);
    const Vec2 aside{25, 0};
    // The gem is created even for a free offer, only hidden, so code that looks up "costSpr" finds
    // it on every button. The text of a free offer then takes the middle instead of standing 25 to
    // the right.
    addSprite(button, resourceIcon(ResourceId::Bucks),
              {.at = middle - aside, .name = "costSpr", .visible = !offer.isFree()});
    button->add(createShopLabel(offer.isFree() ? "Free" : std::to_string(offer.price), 30),
                {.at = offer.isFree() ? middle : middle + aside, .name = "costLbl"});
}

}  // namespace

bool ExchangePanel::init(const ExchangeTerms& exchangeTerms) {
    if (!initWithTouch()) return false;
    // The terms are stored first because addOfferCard and offerAt read them.
    terms = exchangeTerms;
    loadBackgroundColor(kDeepDim);
    loadSmallBackground(kReplaceStoreProductInfoPath + "all-cards-holder.png");
    loadCrossButton();
    for (int offer = 0; offer < kExchangeOfferCount; ++offer) addOfferCard(offer);
    ZEKUNetworking::getInstance().sendUserActivity(std::string(terms.activity));
    return true;
}

const ExchangeOffer& ExchangePanel::offerAt(int offer) const {
    // The index is range-checked: anything but 0 to 2 throws std::out_of_range, and a negative one
    // becomes a huge size and throws too.
    return terms.offers.at(static_cast<std::size_t>(offer));
}

void ExchangePanel::addOfferCard(int offer) {
    // Offers 0, 1 and 2 get the offsets -300, 0 and 300 before scaling, which centres the row on
    // the middle card.
    const Vec2 at = panelSize.center() + scaled(kCardSpacing * static_cast<float>(offer - 1), 10);
    Sprite* card =
        addSprite(this, kReplaceInAppPurchasePath + std::string(terms.cardPicture), {.at = at, .scale = uiScale()});
    addIconWithAmount(card, terms.resource, offerAt(offer).amount, {.at = middleOf(card) + Vec2{0, 15}, .scale = 2});

    Button* button = addButton(card, createButton(kGreenButton), {.at = Vec2{middleOf(card).x, 0}, .tag = offer},
                               [this](Node* sender) { buyCallBack(sender->getTag()); });
    addPrice(button, offerAt(offer));
    buyButtons.push_back(button);
}

void ExchangePanel::buyCallBack(int offer) {
    // The dialog's answer brings only a tag and a button index, so the chosen offer is remembered
    // here for exchange().
    selectedOffer = offer;
    const ExchangeOffer& selected = offerAt(offer);
    AlertView::ask(terms.dialogTitle, terms.question(selected), {selected.isFree() ? "Claim" : "Buy", "Cancel"}, this,
                   kConfirmationTag);
}

void ExchangePanel::alertViewCallBack(int alertTag, int buttonIndex) {
    if (buttonIndex != kAgreeButton) return;
    if (alertTag == kConfirmationTag) {
        exchange();
    } else if (alertTag == kShortageTag) {
        removeFromParent();
        openPanel(PanelId::GemShop);
    }
}

void ExchangePanel::exchange() {
    const ExchangeOffer& selected = offerAt(selectedOffer);
    Resources& wallet = Resources::sharedManager();
    // Funds are tested before the commit so that a shortage can be answered with a dialog instead
    // of a failed save.
    if (!selected.isFree() && wallet.amountOfResource(ResourceId::Bucks) < selected.price) {
        AlertView::ask("Sorry !!!", "You don't have enough gems to buy this", {"Buy", "Cancel"}, this, kShortageTag);
        return;
    }
    static_cast<void>(saveTogether([&] {
        if (!wallet.addResource(terms.resource, selected.amount)) return false;
        // The charge is a negative credit, so a price of 20 adds -20 and a free offer adds 0. A
        // refusal here returns false after the goods were added, which is why both steps belong to
        // one saveTogether.
        if (!wallet.addResource(ResourceId::Bucks, -selected.price)) return false;
        onExchanged(selectedOffer);
        return true;
    }));
}

}  // namespace game

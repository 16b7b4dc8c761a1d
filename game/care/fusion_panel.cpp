/*
 * Sets up the fusion panel and holds the parts that both of its states share. The stored text in
 * the settings decides in init which state is built: empty leads to the choice of a candidate,
 * anything else to the running fusion. The static checks work without a panel and look at the
 * recipes and the player's active creatures.
 */
#include "game/care/fusion_panel.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/body/product_body.h"
#include "game/profile/analytics_event.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr std::string_view kKeyLastTimeFusion = "lastTimeFusion";
// Recipes with fewer entries are not counted as fusions.
constexpr std::size_t kFewestIngredients = 2;
constexpr int kBodyLevel = 7;
constexpr int kIdleSequence = 1;

}  // namespace

FusionPanel* FusionPanel::create() {
    return build<FusionPanel>();
}

bool FusionPanel::init() {
    if (!initWithTouch()) return false;
    loadBackground(kImagesFusionPath + "bg-fusion-creation.png");
    Sprite* focus = addSprite(this, kImagesFusionPath + "bg-fusion-creation-focus.png", {.at = panelSize.center()});
    stretchTo(focus, panelSize);
    loadTopBar();
    loadCrossButton();
    loadTitle("Fusion Creation");
    titleLabel->outline(kBlack, 1);

    if (getLastTimeFusion().empty()) {
        // The arrows and the table must exist before reloadProductData, which shows or hides the
        // former and reloads the latter. The element tabs hang on the cards panel that
        // loadTableView makes.
        loadNextPrevButton();
        loadTableView();
        reloadProductData(0);
        loadElementalButton();
        loadFusionButton();
    } else {
        playSound("fusion-creation.mp3");
        focus->setVisible(false);
        loadInstantInfo();
    }
    sendAnalyticsEvent("gaeFusionPanel-Open", "0", "0", 1);
    return true;
}

// A species counts if the player has none of it yet and owns its ingredients. The size test comes
// first, since an empty list would pass the ingredient check.
bool FusionPanel::isFusionAvailable() {
    return std::ranges::any_of(DBProductInfo::getAllProductInfo(), [](const DBProductInfo& species) {
        const auto entryTexts = GameApp::componentsSeparatedByString(species.fusion_recipe, ";");
        return entryTexts.size() >= kFewestIngredients && !isProductAvailable(species.productid) &&
               isAllProductAvailableForFusion(entryTexts);
    });
}

bool FusionPanel::isProductAvailable(int productId) {
    return !ProductData::allActiveProductDataForProductId(productId).empty();
}

bool FusionPanel::isAllProductAvailableForFusion(const std::vector<std::string>& entryTexts) {
    return std::ranges::all_of(entryTexts, [](const std::string& text) {
        const auto parts = GameApp::componentsSeparatedByString(text, "-");
        // An id that is not a number is looked up as 0, whereas "12-1-2", with three parts, passes
        // without a lookup.
        return parts.size() != kRecipeEntryParts || isProductAvailable(parseInt(parts[0]).value_or(0));
    });
}

std::string FusionPanel::getLastTimeFusion() {
    return settings().getString(kKeyLastTimeFusion);
}

// Storing an empty text makes the next panel open on the choice of candidates.
void FusionPanel::setLastTimeFusion(std::string_view stored) {
    settings().setString(kKeyLastTimeFusion, stored);
}

void FusionPanel::alertViewCallBack(int alertTag, int buttonIndex) {
    if (alertTag == 1 && buttonIndex == 1) openPanel(PanelId::GemShop);
}

Vec2 FusionPanel::fromMiddle(float x, float y) const {
    return panelSize.center() + scaled(x, y);
}

void FusionPanel::showHomeOf(const DBProductInfo& species) {
    background->setPicture(kReplaceStoreProductUpdateCardLevelBackPath + "CardLevelBack" +
                           std::to_string(species.element) + ".jpg");
}

ProductBody* FusionPanel::addCreature(Node* parent, int productId, Vec2 at) {
    ProductBody* body = parent->add(ProductBody::create(productId, kBodyLevel, false), {.at = at, .z = kFrontZ});
    // The negative x scale mirrors the creature. Its shadow is a child, so it is mirrored and
    // scaled along with it, and the low z keeps it behind the body.
    body->setScale(-uiScale(), uiScale());
    body->startNewAnimation(kIdleSequence);
    addSprite(body, kImagesStorePath + "shadow.png", {.at = Vec2{7, 3}, .z = -100});
    return body;
}

std::string missingIngredientText() {
    return "Required " + app().creatureNoun + " is unavailable.";
}

}  // namespace game

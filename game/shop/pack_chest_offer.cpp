/*
 * Builds a shop panel that sells either packs or chests for real money, and closes it once one of
 * the listed products has been granted. The kind is drawn once in init and kept in a flag, which
 * then picks the title, the product list, the picture folder and the reward layout. PurchasePanel
 * runs the row of cards and calls back into fillCard for each one.
 */
#include "game/shop/pack_chest_offer.h"

#include "engine/base/random.h"
#include "game/data/reward_data.h"
#include "game/data/rows/table.h"

namespace game {
namespace {

constexpr std::string_view strInAppPacks[] = {"pack1", "pack2", "pack3", "pack4", "pack5",
                                              "pack6", "pack7", "pack8", "pack9", "pack10"};
constexpr std::string_view strInAppChests[] = {"chest1", "chest2", "chest3", "chest4", "chest5",
                                               "chest6", "chest7", "chest8", "chest9", "chest10"};
constexpr float kChipGap = 5;

std::vector<Node*> createChips(const InAppUnit& unit, Vec2 backingScale) {
    std::vector<Node*> chips;
    for (const auto& [resource, amount] : RewardData::resourceReward(unit.reward)) {
        // A resource with no positive amount gets no chip, so it takes up no line on the card.
        if (amount <= 0) continue;
        Node* chip = chips.emplace_back(StorePanel::loadResourceData(resource, amount, true));
        StorePanel::addLabelShadow(chip->child<Label>("lblResource"))
            ->color(kWhite)
            ->outline(kBlack, 2)
            ->setScale(1.2F);
        // Only the backing is squeezed for packs; the chip and its label keep their own scale.
        Node* backing = chip->getChildByName("imgResourceAmountback");
        backing->setScale(backingScale.x, backingScale.y);
        backing->setVisible(true);
    }
    return chips;
}

/// Lists what comes with the creature, down from the card's upper left. A pack has three lines, set closer together.
void addRewardChips(Node* card, float cardHeight, const InAppUnit& unit, bool isChest) {
    Node* holder = card->add(Node::create());
    Size extent;
    float drop = 0;
    for (Node* chip : createChips(unit, isChest ? Vec2{1, 1} : Vec2{0.95F, 0.75F})) {
        const Size size = chip->getContentSize();
        // With chips 40 high, a chest's drop grows by 45 and a pack's by 35. The first two chips
        // therefore sit at -5 and -50 for a chest, but at 5 and -30 for a pack.
        drop += size.height + (isChest ? kChipGap : -kChipGap);
        holder->add(chip, {.at = Vec2{size.width / 4, size.height - drop}});
        // The width is simply that of the last chip. The height feeds the holder's position below,
        // so a change here moves the whole list.
        extent = {size.width, extent.height + (isChest ? size.height / 2 : size.height) + kChipGap};
    }
    holder->setContentSize(extent);
    holder->setPosition({0, isChest ? cardHeight - extent.height : cardHeight - extent.height / 2 + 10});
}

}  // namespace

PackChestOffer* PackChestOffer::create() {
    return build<PackChestOffer>();
}

bool PackChestOffer::init() {
    if (!initWithTouch()) return false;
    resetName("PackChestOffer");
    loadBackgroundColor(kDeepDim);
    loadSmallBackground(kReplaceStorePath + "bg-pack-offer-iap.png");
    loadCrossButton();

    // The flag must be settled before the table fills its cells, because fillCard reads it for
    // every card.
    showsChests = (randomSource().next() & 1U) != 0;
    loadTitle(showsChests ? "Chest Offer" : "Pack Offer");
    addLabelShadow(titleLabel.get());
    // The row's lower edge lies 205 scaled points below the middle. As cells are 340 high, its
    // upper edge lies 135 above.
    loadTableView(showsChests ? strInAppChests : strInAppPacks, background->getScaledSize().width,
                  panelSize.height / 2 - (45 + 160) * uiScale());
    return true;
}

void PackChestOffer::provideContentForTransaction(const std::string& productId) {
    PurchasePanel::provideContentForTransaction(productId);
    // A product that is not in this row is still granted by the call above, but leaves the panel
    // open.
    if (getInAppUnitIndex(productId) != -1) afterCommit([this] { removeFromParent(); });
}

void PackChestOffer::fillCard(Node* card, const InAppUnit& unit) {
    const std::string folder = kReplaceInAppPurchasePath + (showsChests ? "Chests/" : "Packs/");
    // The picture comes first because its height places the rewards and its position places the
    // price.
    const Node* picture = addCardButton(card, folder + std::string(unit.identifier) + ".png");
    addRewardChips(card, picture->getScaledSize().height, unit, showsChests);
    addPricePlate(card, picture->getPosition(), "price-bg-old.png", unit);
}

}  // namespace game

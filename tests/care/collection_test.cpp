/*
 * Checks the grid of owned creatures: its order, its scrolling and how it keeps up with changes
 * made in panels above it. Cards are opened by their place, and the selected creature tells which
 * one was there. Where the whole grid matters, the icons on screen are compared with those of the
 * sorted creature list, so a stale card, a missing one or a wrong order all show up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/care/care_rules.h"
#include "game/care/fusion_panel.h"
#include "game/shop/in_app_controller.h"
#include "game/village/objects.h"
#include "tests/care/care_scenarios.h"

namespace game::care_test {
namespace {

using test_support::giveCreature;
using test_support::Player;
using test_support::setAmount;
using test_support::tapClose;
using test_support::Target;
using test_support::Veteran;

/// The icons of the grid's cards, in its order.
std::vector<std::string> iconsOnGrid(const Player& player) {
    std::vector<std::string> icons;
    // The search is limited to the collection, as panels above it may show icons of their own.
    for (const Node* icon : player.findAll(Target("Icon").within(MyCollection::sharedManager()))) {
        icons.push_back(dynamic_cast<const Sprite*>(icon)->getPicture());
    }
    return icons;
}

// The expected counterpart of the grid: the same pictures, but worked out from the creatures and
// not from the screen.
std::vector<std::string> iconsOf(const ProductList& creatures) {
    std::vector<std::string> icons;
    for (const ProductData* creature : creatures) {
        icons.push_back(Objects::productIcon(creature->productInfo.productid));
    }
    return icons;
}

TEST(Collection, ALevelUpMovesTheCardAheadOfItsFormerEquals) {
    Veteran player;
    const ProductData& older = giveCreature(kBumbulb, 3);
    const ProductData& newer = giveCreature(kThunderox, 3);
    test_support::tapBuilding(player, Building::Collection);
    openCard(player, 1);
    // Both creatures are level 3, and the newer one comes second. Its level-up to 4 puts it first,
    // so the same place then holds the older one.
    EXPECT_EQ(selectedCreature(), &newer);
    player.tap("btn-update.png");
    tapClose(player);
    openCard(player, 1);
    EXPECT_EQ(selectedCreature(), &older);
}

TEST(Collection, ADragOpensNothingAndTheScrollOutlastsARefresh) {
    Veteran player;
    const auto& species = DBProductInfo::getAllProductInfo();
    // Fills enough rows to scroll, with two creatures to a level: numbers 0 and 1 get level 1,
    // number 40 gets level 21. Taking every second species gives each card its own kind.
    for (int i = 0; i < 41; ++i) giveCreature(species[2 * i].productid, i / 2 + 1);
    openPanel(PanelId::Collection);
    player.wait(0.4F);
    player.picture("care-collection");
    const auto* table = player.find<TableView>();
    const Vec2 top = table->getContentOffset();

    const Vec2 start = player.pointOf(player.findAll("Icon").at(13));
    // The drag starts on a card, so a release that counted as a tap would open the detail.
    player.drag(start, start + scaled(0, 250), 2);
    player.wait(2);
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
    const Vec2 scrolled = table->getContentOffset();
    EXPECT_GT(scrolled.y, top.y);

    player.tap(table->cellAt(3)->getChildren().front());
    // The first card of row 3 is number 18, both counted from 0, as a row holds six cards.
    EXPECT_EQ(selectedCreature(), ProductData::sortAllProductData().at(18));
    tapClose(player);
    // Closing the detail refreshes the grid, which must stay where it was scrolled. The small
    // tolerance is for rounding.
    EXPECT_NEAR(table->getContentOffset().y, scrolled.y, 0.01);
}

TEST(Collection, ShowsTheCreatureOfAConfirmedRewardAtOnce) {
    struct Case {
        const char* how;
        std::function<void(Player&)> reward;
        const char* picture;
    };
    const auto fuseAtOnce = [](Player& player) {
        setAmount(ResourceId::Bucks, 100);
        player.tap("fusion-button.png");
        player.tap("Fuse");
        player.tap("lblInstantValue");
    };
    // Reports the purchase directly to the controller, with no store panel open. The creature thus
    // arrives while the fusion covers the collection.
    const auto buyUnderTheFusion = [](Player& player) {
        player.tap("fusion-button.png");
        InAppController::sharedManager().onPurchaseSuccess("com.quillmoor.brackenhollow.pack4.99");
    };
    for (const auto& [how, reward, picture] :
         {Case{"fused at once from its edge", fuseAtOnce, "care-collection-fused"},
          Case{"bought while the fusion is over it", buyUnderTheFusion, "care-collection-bought"}}) {
        SCOPED_TRACE(how);
        Veteran player;
        // The ingredients of Ampanther, one of them ahead of the others.
        for (const int species : {3102, 3103, 3107, 3106}) giveCreature(species);
        // A second 3106 at a higher level sorts ahead of the rest, so the ingredients do not lie
        // side by side in the grid.
        giveCreature(3106, 9);
        test_support::tapBuilding(player, Building::Campaign);
        player.tap("btn-map-auto-battle-levelup.png");
        player.wait(0.4F);
        reward(player);
        player.waitFor("OK", 5);
        player.tap("OK");
        // Just one of the two ways may leave the fusion open, so it is closed if it is there, to
        // uncover the grid.
        if (player.find<FusionPanel>() != nullptr) tapClose(player);
        player.wait(0.4F);
        player.picture(picture);

        const std::vector<std::string> icons = iconsOnGrid(player);
        // The count comes from the database and the order from the list in memory, so the grid has
        // to agree with both.
        EXPECT_EQ(std::ssize(icons), player.queryInt("SELECT COUNT(*) FROM my_product"));
        EXPECT_EQ(icons, iconsOf(ProductData::sortAllProductData()));
    }
}

TEST(Collection, EvenAnEmptyOneOpensFusionAndStaysUnderIt) {
    // Removes the first creature again and again until the call reports that none is left.
    Veteran player;
    while (ProductData::removeProductData(0, false)) {
    }
    openPanel(PanelId::Collection);
    player.tap("fusion-button.png");
    EXPECT_NE(player.find<FusionPanel>(), nullptr);
    tapClose(player);
    EXPECT_FALSE(player.sees("Icon"));
    // The first close took away the fusion and left the empty collection. This one takes the
    // collection itself, after which no panel may remain.
    tapClose(player);
    EXPECT_EQ(player.find<StorePanel>(), nullptr);
}

}  // namespace
}  // namespace game::care_test

#include <gtest/gtest.h>

#include "game/care/care_rules.h"
#include "game/care/fusion_panel.h"
#include "tests/care/care_scenarios.h"

namespace game::care_test {
namespace {

using test_support::giveCreature;
using test_support::tapClose;
using test_support::Veteran;

TEST(Collection, ALevelUpMovesTheCardAheadOfItsFormerEquals) {
    Veteran player;
    const ProductData& older = giveCreature(kBumbulb, 3);
    const ProductData& newer = giveCreature(kThunderox, 3);
    test_support::tapBuilding(player, Building::Collection);
    openCard(player, 1);
    EXPECT_EQ(selectedCreature(), &newer);
    player.tap("btn-update.png");
    tapClose(player);
    openCard(player, 1);
    EXPECT_EQ(selectedCreature(), &older);
}

TEST(Collection, ADragOpensNothingAndTheScrollOutlastsARefresh) {
    Veteran player;
    const auto& species = DBProductInfo::getAllProductInfo();
    for (int i = 0; i < 41; ++i) giveCreature(species[2 * i].productid, i / 2 + 1);
    openPanel(PanelId::Collection);
    player.wait(0.4F);
    player.picture("care-collection");
    const auto* table = player.find<TableView>();
    const Vec2 top = table->getContentOffset();

    const Vec2 start = player.pointOf(player.findAll("Icon").at(13));
    player.drag(start, start + scaled(0, 250), 2);
    player.wait(2);
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
    const Vec2 scrolled = table->getContentOffset();
    EXPECT_GT(scrolled.y, top.y);

    player.tap(table->cellAt(3)->getChildren().front());
    EXPECT_EQ(selectedCreature(), ProductData::sortAllProductData().at(18));
    tapClose(player);
    EXPECT_NEAR(table->getContentOffset().y, scrolled.y, 0.01);
}

TEST(Collection, EvenAnEmptyOneOpensFusionAndStaysUnderIt) {
    Veteran player;
    while (ProductData::removeProductData(0, false)) {
    }
    openPanel(PanelId::Collection);
    player.tap("fusion-button.png");
    EXPECT_NE(player.find<FusionPanel>(), nullptr);
    tapClose(player);
    EXPECT_FALSE(player.sees("Icon"));
    tapClose(player);
    EXPECT_EQ(player.find<StorePanel>(), nullptr);
}

}  // namespace
}  // namespace game::care_test

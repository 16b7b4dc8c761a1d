/*
 * Plays through the campaign hub as a user would, by opening panels and tapping, and then looks at
 * the nodes on screen and at the hub registered in the app. The tests cover how the hub replaces
 * the village, when its modes unlock, and where the tutorial hand points. Progress and tutorial
 * steps are set before the hub opens, because each test reads what a freshly opened hub shows.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/campaign/uko_map.h"
#include "game/campaign/uko_map_fight.h"
#include "game/ui/alert_view.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "tests/support/campaign.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

TEST(Hub, ItsFightStopsUnderPanelsAndItsCloseBringsTheVillageBack) {
    Veteran player(7);
    tapBuilding(player, Building::Campaign);
    EXPECT_FALSE(village()->isShown());
    EXPECT_NE(player.find<UKOMapFight>(), nullptr);

    // The fight display is taken away while the battle map covers the hub, and a new search finds
    // one once the map is closed.
    openBattleMap(player);
    EXPECT_EQ(player.find<UKOMapFight>(), nullptr);
    tapClose(player);
    EXPECT_NE(player.find<UKOMapFight>(), nullptr);

    tapClose(player);
    EXPECT_TRUE(village()->isShown());
    EXPECT_FALSE(app().campaignMap);
    EXPECT_EQ(player.find<UKOMapFight>(), nullptr);
}

// Opening the panel twice leaves one hub. The second hub is therefore added by hand, and removing
// the first must not clear a registration that already belongs to its successor.
TEST(Hub, OnlyOneIsOpenAndAnotherCannotUnregisterIt) {
    Veteran player;
    openPanel(PanelId::CampaignHub);
    openPanel(PanelId::CampaignHub);
    ASSERT_EQ(player.findAll<UKOMap>().size(), 1U);

    UKOMap* older = player.find<UKOMap>();
    const UKOMap* newer = hud()->add(UKOMap::create());
    older->removeFromParent();
    EXPECT_EQ(app().campaignMap.get(), newer);
}

// The rows run in order on one player, because a notice depends on what was announced before.
// Battle 10 comes twice: the first opening announces the mode, the second stays silent. The new
// mark lasts for three battles, 10 to 12 and 16 to 18, and is gone at 13 and 19.
TEST(Hub, ModesAreLockedThenAnnouncedOnceThenMarkedAsNew) {
    struct Case {
        int battle;
        int locked;
        int markedNew;
        std::string notice;
    };
    Veteran player;
    for (const auto& [battle, locked, markedNew, notice] : {Case{9, 2, 0, ""},
                                                            {10, 1, 1, "The Heroic Track is unlocked now"},
                                                            {10, 1, 1, ""},
                                                            {12, 1, 1, ""},
                                                            {13, 1, 0, ""},
                                                            {16, 0, 1, "The Cave of Mystery is unlocked now"},
                                                            {18, 0, 1, ""},
                                                            {19, 0, 0, ""}}) {
        SCOPED_TRACE(battle);
        reachBattle(battle);
        openPanel(PanelId::CampaignHub);
        const AlertView* alert = player.find<AlertView>();
        // Without an alert the message counts as empty, so a row with an empty notice also proves
        // that no alert came up.
        EXPECT_EQ(alert != nullptr ? alert->message : "", notice);
        if (alert != nullptr) player.tap("Ok");
        EXPECT_EQ(player.count(containing("Unlocks at Battle ")), locked);
        EXPECT_EQ(player.count("new-battle-banner-unlocked.png"), markedNew);
        player.wait(1.05F);
        if (battle == 12 || battle == 18) player.picture("hub-" + std::to_string(battle));
    }
}

TEST(Hub, TheHandFollowsTheTutorial) {
    struct Case {
        int goal, summonStep, collectionStep, mapStep;
        int buttonTag;
    };
    Veteran player;
    // A tag of 0 stands for no hand at all, as with goal 7. Goal 5 comes after goal 6 here, so the
    // hand follows the stored steps and not the order of visits.
    for (const Case& c : {Case{3, 1, 1, 1, 4}, {4, 2, 1, 1, 3}, {6, 2, 2, 2, 4}, {5, 2, 2, 2, 1}, {7, 2, 2, 3, 0}}) {
        settings().setInt(kKeyGoalNo, c.goal);
        settings().setInt(kKeySummonGoalKey, c.summonStep);
        settings().setInt(kKeyMyCollectionGoalKey, c.collectionStep);
        settings().setInt(kKeyMapDesignGoalKey, c.mapStep);
        openPanel(PanelId::CampaignHub);
        const Node* hand = player.find(Target("Arrow").within(app().campaignMap.get()));
        EXPECT_EQ(hand != nullptr ? hand->getParent()->getTag() : 0, c.buttonTag) << "goal " << c.goal;
        if (hand == nullptr) continue;
        const Node* button = hand->getParent();
        player.tap(button);
        // The tap has to take the hand off its button. The button is still examined here, before
        // the return to the village.
        EXPECT_EQ(button->getChildByName("Arrow"), nullptr);
        player.returnToVillage();
    }
}

}  // namespace
}  // namespace game

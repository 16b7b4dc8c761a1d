/*
 * Drives both team pickers by taps and checks which slots end up saved. Most tests start from a
 * Coach, whose campaign team is empty, then open a picker directly or through the village and tap
 * cards by their row in the sorted list. A tap puts a creature into the team or takes it out, and
 * savedSlots reads the outcome in the same row order. The slots run from 1 to 6, and -1 means no
 * place in the team.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/battle/choose_team.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/battle/fight_loading_panel.h"
#include "game/battle/new_choose_team.h"
#include "game/battle/team_rules.h"
#include "game/campaign/map_design.h"
#include "game/village/game_hud.h"
#include "tests/support/campaign.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::ElementsAre;
using Slots = std::vector<int>;

/// Twelve creatures, none of them in a team.
struct Coach : Veteran {
    // Levels fall from 30 to 21 in the order of the list, so no two of these ten creatures share
    // one.
    Coach() : Veteran(20) {
        int level = 30;
        for (const int species : {3104, 3201, 3302, 3402, 3508, 2830, 2811, 3206, 3502, 3606}) {
            giveCreature(species, level--);
        }
        // Creatures given to a player may already hold a slot, which would shift the slots that
        // the tests expect.
        for (const auto& creature : app().products) creature->myFighter.removeFighterFromTeam(FightMode::Campaign);
    }

    // The mode goes to the app as well as to the picker, and is set before the picker is created.
    // The wait comes before the first tap on a card.
    template <class Picker>
    void open(FightMode mode, bool withFight) {
        app().fightMode = mode;
        hud()->add(Picker::create(mode, withFight), {.z = GameHud::kPanelZ});
        wait(1.05F);
    }

    void tapCards(std::initializer_list<int> rows) {
        for (const int row : rows) tapTeamCard(*this, row);
    }
};

/// The saved slots of the first rows of the list.
Slots savedSlots(int rows, FightMode team = FightMode::Campaign) {
    Slots slots;
    for (const ProductData* creature : ProductData::sortAllProductData(1)) {
        // The slot is looked up by fighter id instead of being read from the creature in hand.
        slots.push_back(DBMyFighter::create(creature->myFighter.my_fighterid).getFighterOrder(team));
    }
    // Were there fewer creatures than rows, the list would be filled up with 0, which is no slot
    // and so fails the comparison.
    slots.resize(rows);
    return slots;
}

// Valid claims are settled first, and the first holder of a slot keeps it. In {2, 2, 1} the second
// member gets 3, because 1 belongs to the member after it. Numbers outside 1 to 6 take the lowest
// free slot, except -1, which stays out. In the last case the 9 and the second 6 find all six
// slots taken and leave the team.
TEST(TeamRules, EveryMemberEndsInASlotOfItsOwnOrLeaves) {
    EXPECT_EQ(settledSlots({-1, 6, 2}), (Slots{-1, 6, 2}));
    EXPECT_EQ(settledSlots({2, 2, 1}), (Slots{2, 3, 1}));
    EXPECT_EQ(settledSlots({0, 7, -5}), (Slots{1, 2, 3}));
    EXPECT_EQ(settledSlots({9, 1, 2, 3, 4, 5, 6, 6}), (Slots{-1, 1, 2, 3, 4, 5, 6, -1}));
}

// Each TYPED_TEST below runs once for either picker, which holds the two to the same behaviour.
template <class Picker>
class Pickers : public testing::Test {};
using BothPickers = testing::Types<NewChooseTeam, ChooseTeam>;
TYPED_TEST_SUITE(Pickers, BothPickers);

TYPED_TEST(Pickers, TapsFillTheLowestFreeSlotUpToSix) {
    Coach player;
    player.open<TypeParam>(FightMode::Campaign, true);
    // Rows 0, 1 and 2 take slots 1, 2 and 3. The second tap on row 1 frees slot 2, and row 3 takes
    // it.
    player.tapCards({0, 1, 2, 1, 3});
    EXPECT_THAT(savedSlots(4), ElementsAre(1, -1, 3, 2));
    EXPECT_EQ(player.count("selMarkSpr"), 3);

    // Rows 9, 8 and 4 take slots 4, 5 and 6, so the tap on row 5 finds the team full and changes
    // nothing.
    player.tapCards({9, 8, 4, 5});
    EXPECT_THAT(savedSlots(10), ElementsAre(1, -1, 3, 2, 6, -1, -1, -1, 5, 4));
    EXPECT_EQ(player.findAll("btnMenu").size(), 6U);
    player.picture(std::is_same_v<TypeParam, ChooseTeam> ? "team-older" : "team-full");

    tapClose(player);
    EXPECT_NE(player.find<MapDesign>(), nullptr);
}

TYPED_TEST(Pickers, TwoMembersInOneSlotArePartedOnOpening) {
    Coach player;
    const ProductList creatures = ProductData::sortAllProductData(1);
    for (const int row : {0, 1}) creatures[row]->myFighter.addFighterInTeam(FightMode::Campaign, 3);
    player.open<TypeParam>(FightMode::Campaign, false);
    // Opening alone saves the repair: the first row keeps slot 3 and the second moves to slot 1,
    // the lowest free one.
    EXPECT_THAT(savedSlots(2), ElementsAre(3, 1));
    player.tapCards({0, 1});
    EXPECT_THAT(savedSlots(2), ElementsAre(-1, -1));
    EXPECT_EQ(player.find("btnMenu"), nullptr);
}

TEST(TeamSelection, MembersSharingSlotsArePartedInOneCommitAsItOpens) {
    Coach player;
    const ProductList creatures = ProductData::sortAllProductData(1);
    // Rows 0 and 1 share slot 3, rows 2 and 3 share slot 5. The second of each pair moves, to
    // slots 1 and 2.
    for (const int row : {0, 1, 2, 3}) creatures[row]->myFighter.addFighterInTeam(FightMode::Campaign, row < 2 ? 3 : 5);
    // The commit watch fails the touch that opens it if each member moves in a commit of its own.
    tapBuilding(player, Building::Team);
    EXPECT_THAT(savedSlots(4), ElementsAre(3, 1, 5, 2));
}

// Opened from the village building, the picker has no fight ahead of it: it offers Ok in place of
// Fight, and no map follows.
TEST(TeamSelection, MyTeamEditsAndOkKeepsTheChanges) {
    Coach player;
    tapBuilding(player, Building::Team);
    player.wait(0.6F);
    player.tapCards({1});
    EXPECT_FALSE(player.sees("Fight"));
    player.tap("Ok");
    EXPECT_EQ(player.find<NewChooseTeam>(), nullptr);
    EXPECT_EQ(player.find<MapDesign>(), nullptr);
    player.returnToVillage();
    EXPECT_THAT(savedSlots(2), ElementsAre(-1, 1));
}

TEST(TeamSelection, AHeroicFightIsSpentOnlyWhenItsOwnTeamOfTwoSetsOut) {
    Coach player;
    settings().setInt(kKeyHeroicTrackCurrentDayBattleLeft, 3);
    settings().setInt(kKeyMapDesignGoalKey, 1);
    player.open<NewChooseTeam>(FightMode::HeroicTrack, true);
    EXPECT_FALSE(player.sees("Arrow"));
    player.tapCards({0});
    player.tap("Fight");
    EXPECT_TRUE(player.sees("Select atleast 2 Zozos to Battle"));
    player.tap("OK");
    // The refused start with one member must leave the count of battles at 3; the accepted one
    // takes it to 2.
    EXPECT_EQ(settings().getInt(kKeyHeroicTrackCurrentDayBattleLeft), 3);

    player.tapCards({1});
    player.tap("Fight");
    EXPECT_NE(player.find<FightLoadingPanel>(), nullptr);
    EXPECT_EQ(settings().getInt(kKeyHeroicTrackCurrentDayBattleLeft), 2);
    EXPECT_EQ(settings().getInt(kKeyMapDesignGoalKey), 1);
    // Heroic and campaign teams are stored apart, so filling one leaves the other empty.
    EXPECT_THAT(savedSlots(2, FightMode::HeroicTrack), ElementsAre(1, 2));
    EXPECT_THAT(savedSlots(2), ElementsAre(-1, -1));
}

TEST(TeamSelection, TheOlderPickerGoesStraightToTheFight) {
    Coach player;
    openTeamSelection(player);
    // The usual way in opens the newer picker, so it is taken away and the older one put in its
    // place.
    player.find<NewChooseTeam>()->removeFromParent();
    player.open<ChooseTeam>(FightMode::Campaign, true);
    player.tapCards({0, 1});
    player.tap("Fight");
    EXPECT_EQ(player.find<ChooseTeam>(), nullptr);
    EXPECT_NE(player.find<FightDragon_Auto>(), nullptr);
}

}  // namespace
}  // namespace game

/*
 * Checks the small fight that runs by itself inside the hub. Most tests put the display straight
 * on the HUD and watch its arena, where the player's creatures meet the opponents of the current
 * battle. They set health by hand to force a fall or to leave a wound, then let time run until the
 * fallen side is replaced. One test goes through the hub to check that a tap on the display
 * refreshes the idle reward.
 */
#include "game/campaign/uko_map_fight.h"

#include <gmock/gmock.h>

#include <set>

#include "game/campaign/sim_auto_reward.h"
#include "game/village/game_hud.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::ElementsAre;

// A coarse step for long waits: two seconds take 40 frames.
constexpr float kLongFrame = 0.05F;
const std::string kOpponentRows = "SELECT productid, fighter_level, battleid FROM my_fighter WHERE ownership = 2";

// The arena belongs to the display, so the returned reference holds as long as that node stays on
// the HUD.
const Arena& openDisplay() {
    return hud()->add(UKOMapFight::create(), {.at = frameSize().center()})->arena;
}

TEST(HubDisplay, PitsThreeOfTheCollectionAgainstTheCurrentBattle) {
    // Two of the five entries are complete pairs: 3401 at level 2 and 2808 at level 4. The others
    // lack a level, have no number or carry one value too many, and are skipped with a logged
    // error.
    const EditedAssets assets(
        "UPDATE battle_info SET opponents = '3401,2;3301;x,1;3301,1,1;2808,4' WHERE battle_id = 3");
    Veteran player(3, {.assetsFolder = assets.path()});
    player.log().allowErrors("malformed entry");
    // A leftover opponent from battle 9, which must be gone from the rows once the display has
    // written its own.
    ProductData::createOpponentFighterInDatabase(3104, 50, 9);
    for (const int species : {3104, 3201, 3304, 3407, 3510}) giveCreature(species);
    const Arena& arena = openDisplay();

    EXPECT_THAT(player.queryRows(kOpponentRows), ElementsAre("3401|2|3", "2808|4|3"));
    // The set drops repeats, so a size of 3 proves that no creature was drawn twice.
    std::set<int> drawn;
    for (const auto& fighter : arena.fighters(Side::Own)) drawn.insert(fighter->creature.myProduct->my_productid);
    EXPECT_EQ(drawn.size(), 3U);
    // Two opponents are saved, but they enter one at a time.
    ASSERT_EQ(arena.fighters(Side::Opponent).size(), 1U);

    // A blow that kills still shows all of its damage, and the fallen opponent is replaced.
    const FighterId opponent{Side::Opponent, 0};
    arena[opponent].hp = 1;
    // The weak reference empties when the node is destroyed, which tells that the fallen fighter
    // has left and its successor may be examined.
    const Weak<Node> fallen = arena[opponent].container.get();
    ASSERT_TRUE(player.waitUntil([&] { return arena[opponent].hp == 0; }));
    EXPECT_FALSE(player.sees("-10")) << player.screen();
    EXPECT_TRUE(player.waitUntil([&] { return !fallen; }));
    EXPECT_GT(arena[opponent].hp, 0);
}

TEST(HubDisplay, ReplacesAFallenSideWhileTheVictorKeepsItsWounds) {
    Veteran player(10);
    giveCreature(3101);
    const Arena& arena = openDisplay();
    const FighterObjects& boss = arena[{Side::Opponent, 0}];
    const Weak<Node> first = arena[{Side::Own, 0}].container.get();
    const std::size_t sideSize = arena.fighters(Side::Own).size();
    // One lost point marks the boss as wounded. Were it renewed along with the other side, its
    // health would be full again at the end.
    arena[{Side::Opponent, 0}].hp = boss.maxHp - 1;

    ASSERT_TRUE(player.waitUntil([&] { return !first; }, 60, kLongFrame));
    EXPECT_EQ(arena.fighters(Side::Own).size(), sideSize);
    EXPECT_TRUE(anyAlive(arena.team(Side::Own)));
    EXPECT_LT(boss.hp, boss.maxHp);
}

TEST(HubDisplay, ATapOnItsFrameRefreshesTheIdleReward) {
    Veteran player(12);
    for (const int species : {3104, 3201, 3304}) giveCreature(species);
    tapBuilding(player, Building::Campaign);
    player.wait(2.2F);
    player.picture("hub-fight");
    const auto shown = [&player] { return player.texts(SimAutoReward::sharedManager()); };
    const std::vector<std::string> before = shown();

    player.moveClock(10 * kMinute);
    // A tap at the top edge of the screen misses the display, so the ten minutes do not show yet.
    // The next tap, at the display's own origin, brings them in.
    player.tapAt({frameSize().width / 2, frameSize().height - 1});
    EXPECT_EQ(shown(), before);
    player.tapAt(player.find<UKOMapFight>()->toWorld({0, 0}));
    EXPECT_NE(shown(), before);
}

TEST(HubDisplay, WaitsQuietlyWithoutOpponents) {
    // "0" contains no pair of species and level, so the battle has no opponents. The player's
    // fighter then has to stay idle instead of attacking an empty side.
    const EditedAssets assets("UPDATE battle_info SET opponents = '0'");
    Veteran player(2, {.assetsFolder = assets.path()});
    giveCreature(3101);
    const Arena& arena = openDisplay();
    player.wait(2, kLongFrame);
    EXPECT_TRUE(arena.fighters(Side::Opponent).empty());
    EXPECT_EQ((arena[{Side::Own, 0}].currentSequence), FightSequence::Idle);
}

}  // namespace
}  // namespace game

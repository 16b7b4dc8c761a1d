/*
 * Plays fights in simulated time and checks their outcome, pictures, texts, sounds, reports and
 * stored results. A test makes a Veteran, opens a fight from a lineup and then steps frames until
 * a hit or the result panel appears. Where the numbers matter, a Referee follows the fight and
 * works out each action for itself. The tests read the live state of the fight by reference, so
 * whatever must be compared later is copied before more frames run. Some tests edit the catalogue
 * first, to force cases that the usual one does not give.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

#include "engine/io/settings.h"
#include "engine/render/image.h"
#include "game/battle/fight_loading_panel.h"
#include "game/battle/fight_win_loose.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/village/game_hud.h"
#include "tests/battle/referee.h"
#include "tests/support/edited_assets.h"
#include "tests/support/full_disk.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Species, by their class and element.
constexpr int kElectricWarrior = 3104;
constexpr int kFireRanger = 3304;
constexpr int kWaterMage = 3201;
constexpr int kMagicPriest = 3510;
constexpr int kFireWarrior = 2870;
constexpr int kNatureWeakling = 3401;
constexpr int kWaterWeakling = 2808;

constexpr FighterId kFirstOwn{Side::Own, 0};
constexpr FighterId kFirstOpponent{Side::Opponent, 0};
// Longer steps get through long fights in fewer frames: 120 seconds take 2400 of them.
constexpr float kLongFrame = 0.05F;

// Runs the fight to its result panel and reads the outcome there. It throws because the ASSERT
// macros cannot be used in a function that returns a value, and going on would read a panel that
// does not exist.
bool wonIn(Player& player) {
    if (!player.waitUntil([&] { return player.find<FightWinLoose>() != nullptr; }, 120, kLongFrame)) {
        throw std::runtime_error("the fight never ended");
    }
    return player.find<FightWinLoose>()->win;
}

// The flag stays set after a hit until the next action. Waiting for it to clear first keeps a call
// from returning at once on the hit before. When an action is already under way, the first wait
// ends immediately and the second catches that action's own hit.
void waitForHit(Player& player, const FightDragon_Auto& fight) {
    ASSERT_TRUE(player.waitUntil([&] { return !fight.hitResolved; }));
    ASSERT_TRUE(player.waitUntil([&] { return fight.hitResolved; }));
}

/// The ids of the effects that are on the stage.
std::vector<int> effectsOn(const FightDragon_Auto& fight) {
    std::vector<int> ids;
    // Looks at direct children only. The fighters' own bodies are deeper, in their containers, and
    // so are not counted.
    for (Node* child : fight.getChildren()) {
        if (const auto* effect = dynamic_cast<ProductBody*>(child)) ids.push_back(effect->creatureId);
    }
    return ids;
}

/// Whether every fighter's bars among those are drawn above every body among them, which shares their stage.
bool barsOverBodies(const Arena& arena, const std::vector<FighterId>& fighters) {
    // The starting values are the extremes, so the first fighter replaces both, and an empty list
    // counts as true. A bar and a body at the same height count as false.
    int lowestBars = INT_MAX;
    int highestBody = INT_MIN;
    for (const FighterId id : fighters) {
        lowestBars = std::min({lowestBars, arena[id].bars->lifeBar->getZ(), arena[id].bars->skillBar->getZ()});
        highestBody = std::max(highestBody, arena[id].container->getZ());
    }
    return lowestBars > highestBody;
}

// Starts the game with a telemetry address and a device id, for the tests that look for battle
// reports among the requested addresses.
Launch reporting() {
    return {.telemetryUrl = "http://server", .prepare = [](Player&) { settings().setString("deviceUuid", "id"); }};
}

auto hasStatus(int battleId, const std::string& flags) {
    // Both parts must be in the same address. The "&" after the id keeps battle 3 from matching
    // battle 30.
    return Contains(testing::AllOf(HasSubstr("Battle_Id=" + std::to_string(battleId) + "&"), HasSubstr(flags)));
}

TEST(Fight, WholeFightsAgreeWithTheRefereeHitByHit) {
    for (const auto& [seed, mode] : {std::pair{1U, FightMode::Campaign}, {2U, FightMode::Tower}}) {
        Veteran player(12, {.seed = seed});
        Lineup lineup = fullLineup();
        lineup.mode = mode;
        const FightDragon_Auto& fight = openFight(lineup);
        // With twelve fighters, more than 24 actions mean that at least one has acted three times.
        // Two normal actions at 50 energy each already fill the 100 that a skill needs, so the
        // fight cannot pass on normal hits alone.
        EXPECT_GT(Referee(fight).follow(player), 24);

        // Exactly one side may have survivors, and the result panel must agree with it.
        EXPECT_NE(anyAlive(fight.arena.team(Side::Own)), anyAlive(fight.arena.team(Side::Opponent)));
        EXPECT_EQ(player.audio().music, "");
        EXPECT_EQ(wonIn(player), anyAlive(fight.arena.team(Side::Own)));
        // Gives the last effects time to end before the stage is checked for leftovers: the living
        // are back home and the dead are hidden.
        player.wait(2, kLongFrame);
        EXPECT_THAT(effectsOn(fight), IsEmpty());
        for (const FighterId id : fight.arena.everyone()) {
            const FighterObjects& fighter = fight.arena[id];
            EXPECT_EQ(fighter.container->isVisible(), fighter.hp > 0);
            EXPECT_EQ(fighter.container->getPosition(), fighter.home);
        }
    }
}

TEST(Fight, TheLoadingScreenTypesForThreeSecondsAndOpensTheFight) {
    Veteran player(3, reporting());
    prepareFight({.own = {{kElectricWarrior}, {kFireRanger}}, .opponents = {{kNatureWeakling}}, .battle = 3});
    hud()->add(FightLoadingPanel::create(), {.z = GameHud::kPanelZ});
    player.wait(0.35F);
    EXPECT_EQ(player.textOf("lblLoading"), "Lo");
    // The tap must not shorten the loading. At 0.35 + 2.5 = 2.85 seconds there is still no fight,
    // and the 0.2 seconds after the picture carry the time past three.
    player.tapAt(frameSize().center());
    player.wait(2.5F);
    EXPECT_EQ(player.textOf("lblLoading"), "Loading . . .");
    EXPECT_EQ(player.find<FightDragon_Auto>(), nullptr);
    player.picture("fight-loading");

    player.wait(0.2F);
    auto* fight = player.find<FightDragon_Auto>();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(player.find<FightLoadingPanel>(), nullptr);
    EXPECT_THAT(player.audio().music, EndsWith("/fight-background.mp3"));
    EXPECT_THAT(player.http().urls, Contains(HasSubstr("BattleStart_3")));
    EXPECT_THAT(player.http().urls, hasStatus(3, "Attempt=1&Loose=0&Win=0"));

    EXPECT_TRUE(wonIn(player));
    EXPECT_EQ(fight->resourcesRewardAmount(true), DBBattleInfo::create(3).win_reward);
    EXPECT_THAT(player.http().urls, Contains(HasSubstr("BattleWin_3")));
    // Each report carries only what is new: the start counts the attempt, and the end counts the
    // win with Attempt=0. Reported again at the end, the attempt would count twice.
    EXPECT_THAT(player.http().urls, hasStatus(3, "Attempt=0&Loose=0&Win=1"));
    fight->doneCallBack();
    EXPECT_THAT(player.audio().music, EndsWith("/background.mp3"));
}

TEST(Fight, AHitShowsWhatItTookAndHowTheElementsFared) {
    Veteran player;
    const FightDragon_Auto& fight = openFight({.own = {{kFireRanger}}, .opponents = {{kNatureWeakling}}});
    FighterObjects& target = fight.arena[kFirstOpponent];
    // What is shown is ten times what is stored, and a hit shows only what it took. A hit does at
    // least 10 damage, but this target has 3 left, so the label reads -30 and not -100.
    target.hp = 3;
    waitForHit(player, fight);
    player.wait(0.2F);
    EXPECT_TRUE(player.sees("Cinderhoof went for a hit attack.")) << player.screen();
    EXPECT_TRUE(player.sees("0/" + std::to_string(target.maxHp * 10)));
    ASSERT_TRUE(player.sees("-30") && player.sees("Strong")) << player.screen();
    EXPECT_EQ(player.find("-30")->getColor(), kRed);
    EXPECT_GT(player.find("-30")->getPosition().x, target.home.x);
    player.waitFor("Turnipip is eleminated.");
    player.wait(0.3F);
    player.picture("fight-death");
    EXPECT_TRUE(wonIn(player));
}

TEST(Fight, ASkillHoldsTheStageWhileItWindsUp) {
    Veteran player(12);
    const FightDragon_Auto& fight = openFight(fullLineup());
    player.step();
    player.picture("fight-six-against-six");
    EXPECT_TRUE(barsOverBodies(fight.arena, fight.arena.everyone()));
    ASSERT_TRUE(player.waitUntil([&] { return fight.currentMove.skillType == SkillType::Volley; }, 90));
    // A copy, because the fight puts later actions into currentMove while the test still needs
    // this one.
    const Move volley = fight.currentMove;
    std::vector<FighterId> highlighted = volley.targets;
    highlighted.push_back(volley.actor);
    const FighterObjects& archer = fight.arena[volley.actor];
    // Noted before the skill changes anything, so that the last check can tell whether the archer
    // got its size back.
    const float scale = archer.container->getScaleX();
    const FighterObjects& bystander = fight.arena[{volley.actor.side, 4}];
    player.wait(0.6F);
    player.picture("fight-wind-up");
    EXPECT_TRUE(player.sees(archer.creature.productInfo.name + " used Ranger skill to attack "));
    EXPECT_TRUE(bystander.body->partsPaused && !archer.body->partsPaused);
    EXPECT_GT(fight.arena[volley.targets.front()].container->getZ(), bystander.container->getZ());
    // Only the archer and its targets are compared. They are raised above the rest during the
    // wind-up, so a bystander's bars may lie below their bodies.
    EXPECT_TRUE(barsOverBodies(fight.arena, highlighted));
    player.wait(0.95F);
    player.picture("fight-skill");

    waitForHit(player, fight);
    player.wait(0.3F);
    player.picture("fight-skill-landed");
    EXPECT_FALSE(bystander.body->partsPaused);
    // The usual depth again, which shows that the highlight was undone.
    EXPECT_EQ(bystander.container->getZ(), 7);
    EXPECT_TRUE(barsOverBodies(fight.arena, fight.arena.everyone()));
    EXPECT_EQ(archer.container->getScaleX(), scale);
}

TEST(Fight, ABossHasTwiceTheHitPointsAndItsOwnMusic) {
    Veteran player(5);
    const FightDragon_Auto& fight = openFight({.own = {{kFireWarrior, 5}, {kWaterWeakling, 9}, {kMagicPriest, 5}},
                                               .opponents = {{kFireWarrior, 10}},
                                               .battle = 5});
    const FighterObjects& boss = fight.arena[kFirstOpponent];
    EXPECT_EQ(boss.hp, 2 * (boss.creature.myFighter.defence + boss.creature.myFighter.health));
    // Both are of one species, so their scales compare directly: the boss is half as large again,
    // and the minus sign turns it to face the player's side.
    EXPECT_FLOAT_EQ(boss.container->getScaleX(), -1.5F * fight.arena[kFirstOwn].container->getScaleX());
    EXPECT_THAT(player.audio().music, EndsWith("/fight-background-boss.mp3"));
    for (int hit = 0; hit < 2; ++hit) waitForHit(player, fight);
    player.wait(0.3F);
    player.picture("fight-boss");
}

TEST(Fight, TheHeroicBossKeepsItsWoundsWithTheirPay) {
    Veteran player(12, reporting());
    // Comes before the settings below, so that the values chosen for the test are the ones that
    // stand.
    HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    settings().setInt(kKeyHeroicTrackOpponentId, kElectricWarrior);
    settings().setInt(kKeyHeroicTrackOpponentLevel, 30);
    settings().setInt(kKeyHeroicTrackOpponentHealth, 20000);
    settings().setInt(kKeyCurrentDayOfHeroicTrack, 3);
    const FightDragon_Auto& fight = openFight({.own = {{kFireRanger}, {kWaterMage}}, .mode = FightMode::HeroicTrack});
    const FighterObjects& boss = fight.arena[kFirstOpponent];
    const ProductData species = ProductData::createFromCatalogue(kElectricWarrior);
    EXPECT_EQ(boss.maxHp, 10 * FighterAttributes::create(&species, 30).hp);
    EXPECT_EQ(fight.mapData->mapInfo.kind, 2095);
    player.wait(0.4F);
    EXPECT_EQ(player.textOf(Target("levelLabel").within(boss.bars->lifeBar.get())), "30");
    // The bar shows whole percents, rounded down: with a maximum of 30000, the 20000 left would
    // show as 66.
    const int wholePercent = 20000 * 100 / boss.maxHp;
    EXPECT_EQ(boss.bars->lifeFill->getPercent(), static_cast<float>(wholePercent));
    player.picture("fight-heroic");

    Referee(fight).follow(player);
    EXPECT_FALSE(wonIn(player));
    EXPECT_LT(boss.hp, 20000);
    EXPECT_THAT(player.http().urls, hasStatus(209503, "Attempt=0&Loose=1&Win=0"));

    // The wounds are stored in the commit that pays for them, and a refused claim may be pressed again.
    const int left = boss.hp;
    // A function and not a value, so that every check reads the settings again.
    const auto stored = [] { return settings().getInt(kKeyHeroicTrackOpponentHealth); };
    player.wait(0.2F);
    EXPECT_EQ(stored(), 20000);
    player.log().allowErrors();
    {
        // The disk is full only inside this block. The claim pressed here must store nothing and
        // leave the panel up, so that the second press can succeed.
        const FullDisk disk;
        player.tap("CLAIM");
    }
    EXPECT_EQ(stored(), 20000);
    player.tap("CLAIM");
    EXPECT_EQ(stored(), left);
    EXPECT_NE(player.find<HeroicTrackPanel>(), nullptr);
}

/// The corners of what the level's letters and outline ink, as the badge's picture counts from its top-left corner.
std::array<Vec2, 4> inkCorners(const Sprite& badge, const Label& level) {
    const Size ink = level.inkSize() * level.getScaleX();
    // A label counts its height from the bottom of the badge and a picture from its top, so y is
    // turned over.
    const Vec2 middle{level.getPosition().x, badge.getContentSize().height - level.getPosition().y};
    std::array<Vec2, 4> corners{};
    for (int corner = 0; corner < 4; ++corner) {
        // Takes the label's position as the middle of its ink. Corners 0 to 3 run top left, top
        // right, bottom left, bottom right: ink of 20 by 10 around (30, 40) puts corner 0 at (20,
        // 35) and corner 3 at (40, 45).
        corners.at(corner) = middle + Vec2{(corner % 2 - 0.5F) * ink.width, (corner / 2 - 0.5F) * ink.height};
    }
    return corners;
}

// Of every element, and up to the giant's four digits.
TEST(Fight, ALevelLiesWithinWhatItsBadgeDraws) {
    Veteran player(12);
    const FightDragon_Auto& fight =
        openFight({.own = {{3104, 1000}, {3201, 1000}, {3304, 1000}, {3407, 1000}, {3510, 1000}, {3604, 1000}},
                   .opponents = {{3104, 1}, {3201, 30}, {3304, 90}, {3407, 100}, {3510, 888}, {3604, 1000}}});
    for (const FighterId id : fight.arena.everyone()) {
        const auto& badge = *fight.arena[id].bars->lifeBar->child<Sprite>("imglevelShow");
        const auto& level = *badge.child<Label>("levelLabel");
        SCOPED_TRACE(level.getText() + " on " + badge.getPicture());
        const Image art = Image::load(badge.getPicture()).value();
        for (const Vec2 corner : inkCorners(badge, level)) {
            // The lowest byte of a pixel is its opacity, and 128 is about half. A corner on a
            // fainter pixel would stick out of the badge.
            EXPECT_GE(art.pixelAt(corner) & 0xFFU, 128U) << corner.x << ", " << corner.y;
        }
    }
}

TEST(Fight, EmptySidesAndUnknownModesStillEnd) {
    const auto unknown = static_cast<FightMode>(77);
    // A side without fighters loses, and with both sides empty the player loses. An unknown mode
    // pays the same reward for a win and a loss.
    const std::pair<Lineup, bool> cases[] = {{{.own = {{kFireRanger}}, .mode = unknown}, true},
                                             {{.opponents = {{kFireRanger}}, .mode = unknown}, false},
                                             {{.mode = unknown}, false}};
    for (const auto& [lineup, win] : cases) {
        Veteran player;
        const FightDragon_Auto& fight = openFight(lineup);
        EXPECT_EQ(wonIn(player), win);
        EXPECT_EQ(fight.resourcesRewardAmount(win), "1,100");
    }
}

TEST(Fight, HealersWhoCannotKillEachOtherLoseAfterAHundredLaps) {
    // Declared before the player, so that the edited folder outlives the game that reads it.
    const EditedAssets assets("UPDATE fighter_info SET attack = 1");
    Veteran player(2, {.assetsFolder = assets.path()});
    const FightDragon_Auto& fight = openFight({.own = {{kMagicPriest}}, .opponents = {{kMagicPriest}}});
    // Two fighters act once each in a lap, so a hundred laps are 200 actions. An attack of 1 still
    // does the least damage of 10, which the priests heal faster than it adds up.
    EXPECT_EQ(Referee(fight).follow(player, 0.25F), 200);
    EXPECT_FALSE(wonIn(player));
}

TEST(Fight, AnEffectThatOutlivesItsActionResolvesNothing) {
    // Normal hits only, whose effects last from two seconds to ten: into later actions, and beyond the end.
    const EditedAssets assets(
        "UPDATE product_info SET rarity = 9;"
        "UPDATE product_joint SET frames = CASE productid WHEN 8331 THEN 40 WHEN 8332 THEN 50 WHEN 8333 THEN 85"
        " ELSE 200 END WHERE productid IN (8331, 8332, 8333, 8337)");
    Veteran player(2, {.assetsFolder = assets.path()});
    const FightDragon_Auto& fight = openFight({.own = {{kMagicPriest}}, .opponents = {{kMagicPriest}}});
    std::size_t mostEffects = 0;
    // A failed wait returns only from the helper, so the loop itself has to look for failures or
    // it might never end.
    while (fight.arena[kFirstOwn].hp > 0 && !HasFailure()) {
        waitForHit(player, fight);
        // A hit may resolve only once its attacker is idle again. An old effect that ended during
        // the attack and resolved the hit would show here as a sequence still running.
        EXPECT_EQ(fight.arena[fight.currentMove.actor].currentSequence, FightSequence::Idle)
            << "the attack is not over";
        mostEffects = std::max(mostEffects, effectsOn(fight).size());
    }
    // Proves that effects did overlap; otherwise the test would pass without trying anything.
    EXPECT_GT(mostEffects, 1U);
    EXPECT_FALSE(wonIn(player)) << "of two equals the opponent strikes first";
    // As long as the longest effect lasts, so every effect has ended by now and none may have
    // opened a second result panel.
    player.wait(10, kLongFrame);
    EXPECT_EQ(player.findAll<FightWinLoose>().size(), 1U);
    EXPECT_THAT(effectsOn(fight), IsEmpty());
}

TEST(Fight, SkillsResolveWhateverTheCatalogueSays) {
    // The remainder of the id picks the broken value: 3201 and 3510 get an empty text, 3304 gets
    // "0" and 3104 gets an id of 99999. The 2000 health keeps them alive long enough to charge
    // their skills.
    const EditedAssets assets(
        "UPDATE fighter_info SET skill_ids = CASE productid % 3 WHEN 0 THEN '' WHEN 1 THEN '0'"
        " ELSE '99999' END, health = 2000;"
        "UPDATE product_info SET rarity = 9 WHERE productid = 3510");
    Veteran player(2, {.assetsFolder = assets.path()});
    const FightDragon_Auto& fight =
        openFight({.own = {{kWaterMage}, {kFireRanger}}, .opponents = {{kElectricWarrior}, {kMagicPriest}}});
    EXPECT_GT(Referee(fight).follow(player), 12);
}

}  // namespace
}  // namespace game

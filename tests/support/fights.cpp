/*
 * Sets up a fight straight in the app's state and the database, then opens its panel on the HUD.
 * The panel is created last, once mode, battle, map and both teams are in place.
 */
#include "tests/support/fights.h"

#include "game/village/game_hud.h"
#include "tests/support/scenarios.h"

namespace test_support {

using namespace game;

void prepareFight(const Lineup& lineup) {
    const int mode = toInt(lineup.mode);
    const bool campaign = lineup.mode == FightMode::Campaign;
    app().fightMode = lineup.mode;
    app().fightBattleId = campaign ? lineup.battle : mode;
    // A campaign battle's map comes from its database row, a tower fight uses the mode's number,
    // and other modes take map 1.
    app().fightMapId = campaign                          ? DBBattleInfo::create(lineup.battle).map_id
                       : lineup.mode == FightMode::Tower ? mode
                                                         : 1;

    // The old team leaves first, so that the new one fills the slots from 1 in the lineup's order.
    for (ProductData* member : ProductData::getFighterList(mode)) member->myFighter.removeFighterFromTeam(mode);
    int slot = 0;
    for (const Recruit& recruit : lineup.own) {
        giveCreature(recruit.species, recruit.level).myFighter.addFighterInTeam(mode, ++slot);
    }
    // Clears opponents of an earlier lineup; the new ones are stored under the fightBattleId set
    // above.
    DBMyFighter::deleteOpponentDatabase();
    for (const Recruit& recruit : lineup.opponents) {
        ProductData::createOpponentFighterInDatabase(recruit.species, recruit.level, app().fightBattleId);
    }
}

FightDragon_Auto& openFight(const Lineup& lineup) {
    prepareFight(lineup);
    return *hud()->add(FightDragon_Auto::create(), {.z = GameHud::kPanelZ});
}

Lineup fullLineup() {
    return {.own = {{3104, 30}, {2831, 30}, {3201, 28}, {3304, 30}, {3407, 32}, {3510, 32}},
            .opponents = {{3507, 26}, {2890, 30}, {3604, 30}, {3502, 30}, {2806, 32}, {3108, 26}},
            .battle = 12};
}

}  // namespace test_support

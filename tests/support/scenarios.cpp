/*
 * Brings a running game to a wanted state without playing there: tutorial done, battles won, a
 * level reached, resources or creatures owned. The helpers work on the game's live objects, and
 * several also write the matching database rows, so they need a launched game. `Veteran` joins
 * them into a player who is past the beginning.
 */
#include "tests/support/scenarios.h"

#include <stdexcept>

#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/data/growth.h"
#include "game/data/map_data.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/events/jigsaw_main_node.h"
#include "game/ui/level_up_show.h"
#include "game/ui/messege.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace test_support {

using namespace game;

namespace {

template <class Panel>
void dismiss() {
    // Only direct children of the HUD are looked at, and a class derived from `Panel` counts too.
    for (Node* child : hud()->getChildren()) {
        if (dynamic_cast<Panel*>(child) != nullptr) child->removeFromParent();
    }
}

}  // namespace

Veteran::Veteran(int battle, Launch launchOptions) : Player(std::move(launchOptions)) {
    dismiss<Messege>();
    finishTutorial();
    reachBattle(battle);
    step();
}

void Veteran::returnToVillage(const Preparation& prepare) {
    relaunch(prepare);
    wait(1.1F);
    dismiss<Messege>();
    dismiss<JigsawMainNode>();
    step();
}

void finishTutorial() {
    for (const std::string& key : {kKeyGoalNo, kKeySummonGoalKey, kKeyMyCollectionGoalKey, kKeyProductUpdateGoalKey,
                                   kKeyMapDesignGoalKey, kKeyDailyBonusGoalKey}) {
        settings().setInt(key, 8);
    }
    village()->removeArrowFromAll();
}

void reachBattle(int battleId) {
    for (const DBMapInfo& info : DBMapInfo::getAllMapInfo(DBMapInfo::kCampaignKind)) {
        MapData map = MapData::create(info.map_id);
        // Battles before the target become unlocked and claimed, the target is unlocked only, and
        // later ones stay as they were. With target 12 on a map of 10 to 14, battles 10 and 11 are
        // claimed, 12 is open, and 13 ends the loop. This relies on ids that rise within a map and
        // from map to map.
        for (DBMyBattle& battle : map.myBattles) {
            if (battle.battleid > battleId) break;
            battle.is_unlock = 1;
            battle.is_claim = battle.battleid < battleId ? 1 : 0;
            battle.last_time_collect = GameApp::getTime();
            battle.updateDatabase();
        }
        // The map that holds the target is left unclaimed, and no map after it is touched.
        if (map.myBattles.back().battleid >= battleId) break;
        map.myMap.is_claim = 1;
        map.myMap.updateDatabase();
    }
    MapData::getCurrentMapData(true);
}

void reachLevel(int level) {
    Statement threshold = app().gameDataDatabase->prepare("SELECT experience FROM levels WHERE levelid = ?", level);
    if (threshold.step() != Step::Row) throw std::runtime_error("the catalogue has no such level");
    // Adding the difference lands exactly on the level's threshold, whatever the player had
    // before.
    app().user->addExperience(threshold.intAt(0) - app().user->experience);
    dismiss<LevelUpShow>();
}

int amountOf(ResourceId resource) {
    return Resources::sharedManager().amountOfResource(resource);
}

void setAmount(ResourceId resource, int amount) {
    // The difference is negative when the player has more than the amount asked for.
    Resources::sharedManager().addResource(resource, amount - amountOf(resource));
}

ProductData& giveCreature(int species, int level) {
    ProductData* creature = ProductData::createProductInDatabase(species, false);
    if (creature == nullptr) throw std::runtime_error("the catalogue has no such species");
    // Each tier has its own level cap, so the creature evolves until the level fits or no
    // evolution is left. With caps of 10 and then 20, level 15 takes one step. `setUpdateInfo` has
    // to follow each step, since the loop reads the new tier's cap.
    while (creature->fighterEvolve && level > creature->fighterEvolve->level_cap) {
        ++creature->myProduct->my_tier;
        creature->setUpdateInfo();
    }
    creature->myProduct->my_level = level;
    creature->myProduct->updateDatabase();
    // Assigning through this reference replaces only the `Stats` part of the fighter and leaves
    // the rest of its record alone.
    Stats& stats = creature->myFighter;
    stats = grownToLevel(creature->fighterInfo, creature->productInfo.rarity, level);
    creature->myFighter.fighter_level = level;
    creature->myFighter.updateDatabase();
    creature->setFighterUpdatePrice();
    return *creature;
}

void tapBuilding(Player& player, Building building) {
    player.tap(village()->getButtonForTag(building)->getImage());
}

void tapClose(Player& player) {
    player.tap("btn-cross-normal.png");
}

}  // namespace test_support

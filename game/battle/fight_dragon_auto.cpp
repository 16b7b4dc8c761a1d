#include "game/battle/fight_dragon_auto.h"

namespace game {

FightDragon_Auto* FightDragon_Auto::create() {
    return build<FightDragon_Auto>();
}

bool FightDragon_Auto::init() {
    mapData = std::make_unique<MapData>(MapData::create(app().fightMapId, app().fightBattleId));
    return initWithTouch();
}

std::string FightDragon_Auto::resourcesRewardAmount(bool /*win*/) const {
    return "1,100";
}

}  // namespace game

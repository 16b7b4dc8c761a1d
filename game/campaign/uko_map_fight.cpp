#include "game/campaign/uko_map_fight.h"

namespace game {

UKOMapFight* UKOMapFight::create() {
    return make<UKOMapFight>();
}

}  // namespace game

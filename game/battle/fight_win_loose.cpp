#include "game/battle/fight_win_loose.h"

namespace game {

FightWinLoose* FightWinLoose::create(FightDragon_Auto* /*fight*/, bool win) {
    auto* screen = build<FightWinLoose>();
    screen->win = win;
    return screen;
}

}  // namespace game

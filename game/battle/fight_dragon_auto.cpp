// How a fight is set up, and how it ends.
#include "game/battle/fight_dragon_auto.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/battle/fight_mode.h"
#include "game/battle/fight_rules.h"
#include "game/battle/fight_win_loose.h"
#include "game/devtools/sim_fight.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr float kOpeningPause = 0.5F;
constexpr float kClosingPause = 1;
constexpr long long kBossHealthFactor = 2;
/// The Heroic Track's boss is worn down over many fights.
constexpr long long kHeroicHealthFactor = 10;

}  // namespace

FightDragon_Auto* FightDragon_Auto::create() {
    return build<FightDragon_Auto>();
}

// The map comes first because the background is chosen from it. The music waits for loadAll, since
// the boss test counts the opponents already enlisted in the arena.
bool FightDragon_Auto::init() {
    if (!initWithTouch()) return false;
    mapData = std::make_unique<MapData>(loadFightMap());
    loadBackground(fightStagePicture(*mapData));
    loadAll();
    audio().playMusic(kReplaceSoundFightPath + (isBossBattle() ? "fight-background-boss.mp3" : "fight-background.mp3"));
    reportFight(FightEvent::Start);
    return true;
}

// The bars and the preloading both walk the arena, so the fighters have to be enlisted before
// either. The first turn starts from a timer, half a second after everything is in place.
void FightDragon_Auto::loadAll() {
    loadAllFighter();
    loadProgressbar();
    arena.loadAllFighterList();
    preloadEffects();
    runAfter(kOpeningPause, [this] { setNextFighterForFight(); });
}

void FightDragon_Auto::loadAllFighter() {
    for (const ProductData* member : ProductData::getFighterList(gameApp->fightMode)) {
        arena.enlist(FighterObjects::create(*member, true));
    }
    if (gameApp->fightMode == FightMode::HeroicTrack) {
        loadHeroicOpponent();
    } else {
        for (const ProductData& opponent : ProductData::getOpponentFighterList()) {
            arena.enlist(FighterObjects::create(opponent, false));
        }
    }

    // This needs a second pass: the boss test, the size and the home position all depend on the
    // final number of opponents, which is not known while they are still being enlisted.
    for (const auto& opponent : arena.fighters(Side::Opponent)) {
        // The factor is a long long, so the product is formed in 64 bits before it is brought back
        // to an int. A boss with 600 points starts with 1200 of 1200.
        if (isBossBattle()) opponent->hp = opponent->maxHp = saturate(kBossHealthFactor * opponent->maxHp);
        opponent->scaleBy(opponentSizeUp(gameApp->fightBattleId, opponentCount()));
    }
    for (const FighterId id : arena.everyone()) arena[id].setHome(homeOf(id));
}

Vec2 FightDragon_Auto::homeOf(FighterId fighter) const {
    if (fighter.side == Side::Own) return getOwnedDragonPositionForIndex(fighter.index, panelSize, uiScale());
    return getOpponentDragonPositionForIndex(fighter.index, opponentCount(), panelSize, uiScale());
}

// The saved health is already on the enlarged scale, as storeOutcome writes the boss's hp
// unchanged, so only the maximum is multiplied here. A boss whose own maximum is 500 and whose
// saved health is 3200 enters with 3200 of 5000. A negative saved value counts as 0.
void FightDragon_Auto::loadHeroicOpponent() {
    const ProductData species = ProductData::createFromCatalogue(settings().getInt(kKeyHeroicTrackOpponentId));
    const int level = settings().getInt(kKeyHeroicTrackOpponentLevel);
    FighterObjects& boss = arena.enlist(FighterObjects::create(species, level, false));
    boss.hp = std::max(0, settings().getInt(kKeyHeroicTrackOpponentHealth));
    boss.maxHp = saturate(kHeroicHealthFactor * boss.maxHp);
}

void FightDragon_Auto::loadProgressbar() const {
    for (const FighterId id : arena.everyone()) {
        arena[id].loadProgressBar();
        // The Heroic boss can enter already wounded, so its bar is brought up to date at once and
        // not at the first blow.
        if (id.side == Side::Opponent && gameApp->fightMode == FightMode::HeroicTrack) arena[id].updateProgressBar();
    }
}

int FightDragon_Auto::opponentCount() const {
    return static_cast<int>(arena.fighters(Side::Opponent).size());
}

bool FightDragon_Auto::isBossBattle() const {
    return game::isBossBattle(gameApp->fightMode, gameApp->fightBattleId, opponentCount());
}

// Only the first call counts; later ones neither change the result nor open a second screen. The
// boss's health is taken at this moment, and the result screen follows after a pause of one
// second.
void FightDragon_Auto::callWinLoose(bool win) {
    if (fightOver) return;
    fightOver = true;
    if (gameApp->fightMode == FightMode::HeroicTrack && opponentCount() > 0) {
        bossHealthLeft = arena[{Side::Opponent, 0}].hp;
    }
    audio().stopMusic();
    runAfter(kClosingPause, [this, win] { loadWinLoose(win); });
}

void FightDragon_Auto::loadWinLoose(bool win) {
    hud()->add(FightWinLoose::create(this, win), {.z = GameHud::kPanelZ});
    reportFight(win ? FightEvent::Win : FightEvent::Loss);
}

std::string FightDragon_Auto::resourcesRewardAmount(bool win) const {
    return fightReward(*mapData, win);
}

void FightDragon_Auto::storeOutcome() const {
    // The value is present only after a Heroic fight has ended, so other modes leave the setting
    // alone. A beaten boss still has a value, and its 0 or less is stored as it is.
    if (bossHealthLeft) settings().setInt(kKeyHeroicTrackOpponentHealth, *bossHealthLeft);
}

void FightDragon_Auto::doneCallBack(Node* /*sender*/) {
    removeFromParent();
}

// Leaving the fight by this route also restores the music of the village and closes the simulator
// if one is open.
void FightDragon_Auto::removeFromParentAndCleanup(bool cleanup) {
    audio().playMusic(kReplaceSoundPath + "background.mp3");
    if (SimFight* simulator = SimFight::sharedManager()) simulator->removeFromParent();
    StorePanel::removeFromParentAndCleanup(cleanup);
}

}  // namespace game

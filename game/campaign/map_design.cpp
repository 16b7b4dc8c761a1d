/*
 * Builds the battle map panel and answers its taps. `init` loads the map data first, then has the
 * road built and scrolls it, since the later steps read `mapData` or the scroll view. News of a
 * freshly unlocked battle is taken from the settings on the way, and decides whether that battle
 * is drawn open or opened by an animation. A tap on the current battle closes the panel, writes
 * the fight's ids and goes on to team selection.
 */
#include "game/campaign/map_design.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/campaign/battle_modes.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/opponents.h"
#include "game/campaign/tower_oblivion.h"
#include "game/data/map_data.h"
#include "game/data/rows/table.h"
#include "game/ui/beckoning.h"

namespace game {
namespace {

/// The tower's banner is marked as new at the battle that unlocks it, and for this many more.
constexpr int kBattlesWhileNew = 5;

/// The index of the battle that the last win unlocked, or 0. It is told only once.
int takeUnlockedIndex() {
    if (!settings().getBool(kKeyNewBattleUnlocked)) return 0;
    const int index = settings().getInt(kKeyNewUnlockingBattleIndex);
    // Both keys at once, so that a cut cannot leave the news half told.
    static_cast<void>(saveTogether([] {
        settings().setInt(kKeyNewUnlockingBattleIndex, 0);
        settings().setBool(kKeyNewBattleUnlocked, false);
        return true;
    }));
    return index;
}

}  // namespace

MapDesign* MapDesign::create() {
    return build<MapDesign>();
}

bool MapDesign::init() {
    if (!initWithTouch()) return false;
    loadBackgroundColor(kOpaque);
    loadTitle("Battle Map", kTitleDrop);
    loadTopBar();
    loadCrossButton();
    loadBattleData();
    // Without a map the panel still opens, with its bars and cross button but no road; the steps
    // below all dereference `mapData`.
    if (!mapData) return true;

    const int unlocked = takeUnlockedIndex();
    // The news counts only if it names the battle that is current now. Index 0 means no news, and
    // the first battle has no stop before it to draw dots from.
    const bool unlocking = unlocked > 0 && unlocked == findHighestLevelIndex();
    loadAllBattles(unlocking);
    scrollToHighestUnlockPosition();
    if (unlocking) unlockNewBattle(unlocked);
    addOblivionBanner();
    return true;
}

void MapDesign::loadBattleData() {
    mapData = MapData::getCurrentMapData();
    loadFighterData();
}

void MapDesign::loadFighterData() const {
    loadOpponentFighter(mapData ? mapData->battleInfo : nullptr);
}

int MapDesign::findHighestLevelIndex() const {
    return std::max(mapData->getRunningBattleIndex(), 0);
}

void MapDesign::scrollToHighestUnlockPosition() {
    const int index = mapData->finished ? static_cast<int>(mapData->battles.size()) - 1 : findHighestLevelIndex();
    if (index == 0) return;
    // The offset moves the road against the stop: with a panel 1000 wide and a stop at 1800 it is
    // -1300, then kept within the road's ends.
    const float centred = panelSize.width / 2 - positionOf(index).x;
    const float offset = std::min(std::max(centred, scrollView->getMinOffset().x), scrollView->getMaxOffset().x);
    scrollView->setContentOffset({offset, 0});
}

void MapDesign::addOblivionBanner() {
    const int sinceUnlock = mapData->battleId - TowerOblivion::towerOblivionUnlockBattleLevel();
    if (sinceUnlock < 0) return;
    Button* banner = addButton(this, createButton(kReplaceFightMapDesignPath + "tower-of-oblivion-banner.png"),
                               {.at = panelSize.center() + scaled(-350, 150), .scale = uiScale(), .z = 10},
                               [this](Node*) { loadOblivion(); });
    // The tower opens at battle 16, so the ribbon shows from battle 16 to 21.
    if (sinceUnlock > kBattlesWhileNew) return;
    addNewRibbon(banner, kReplaceFightMapDesignPath + "tower-of-oblivion-banner-unlocked.png");
}

void MapDesign::battleCallBack(Node* sender) {
    const int index = sender->getTag();
    // Won and locked stops call this too, and end here.
    if (index < 0 || index >= std::ssize(mapData->myBattles) || !mapData->myBattles[index].isCurrent()) return;
    removeFromParent();
    loadFighterData();
    gameApp->fightMapId = mapData->mapId;
    gameApp->fightBattleId = mapData->battles[index].battle_id;
    chooseTeamFor(FightMode::Campaign);
}

void MapDesign::loadOblivion() {
    playSound("click.mp3");
    TowerOblivion::sharedManager()->loadTowerOblivionPanel();
    removeFromParent();
}

}  // namespace game

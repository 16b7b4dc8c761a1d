/*
 * Chooses the map, stage picture, reward text and telemetry of a fight from the app's current
 * fight mode, map id and battle id. loadFightMap() builds the map first, and the picture and
 * reward functions then read the battle data it may carry. Since a Heroic map has none, and a
 * campaign map may lack it, they have fixed fallbacks.
 */
#include "game/battle/fight_mode.h"

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/io/settings.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/campaign/tower_oblivion.h"
#include "game/data/map_data.h"
#include "game/profile/zeku_networking.h"

namespace game {
namespace {

constexpr int kStageCount = 18;
constexpr int kLastReportedBattle = 15;

bool inCampaignBattle(const MapData& map) {
    return app().fightMode == FightMode::Campaign && map.battleInfo != nullptr;
}

// A Heroic fight draws a number from 1 to 18 at each call, so asking twice can name two different
// stages.
std::string stageName(const MapData& map) {
    if (app().fightMode == FightMode::HeroicTrack) return std::to_string(randomSource().below(kStageCount) + 1);
    return inCampaignBattle(map) ? map.battleInfo->stage : "7";
}

// Campaign ids go out unchanged, while the other two modes are offset by a hundred times the
// mode's number: tower level 7 gives that base plus 7. The sum is made in long long and narrowed
// by saturate().
std::optional<int> battleStatusId() {
    const long long modeBase = 100LL * toInt(app().fightMode);
    switch (app().fightMode) {
        case FightMode::Campaign: return app().fightBattleId;
        case FightMode::Tower: return saturate(modeBase + TowerOblivion::sharedManager()->getOblivionLevel());
        case FightMode::HeroicTrack: return saturate(modeBase + settings().getInt(kKeyCurrentDayOfHeroicTrack));
    }
    return std::nullopt;
}

std::string activityName(FightEvent event) {
    if (event == FightEvent::Start) return "BattleStart_";
    return event == FightEvent::Win ? "BattleWin_" : "BattleLoose_";
}

}  // namespace

MapData loadFightMap() {
    MapData map = MapData::create(app().fightMapId);
    if (app().fightMode == FightMode::HeroicTrack) {
        // FightWinLoose::battleMode() later reads this kind to choose the Heroic result screens.
        map.mapInfo.kind = toInt(FightMode::HeroicTrack);
    } else {
        map.loadBattleData(app().fightBattleId);
    }
    return map;
}

std::string fightStagePicture(const MapData& map) {
    return kReplaceFightStagePath + "fight-stage-background-" + stageName(map) + ".jpg";
}

std::string fightReward(const MapData& map, bool win) {
    if (app().fightMode == FightMode::Tower) return TowerOblivion::sharedManager()->getResourcesRewardAmount();
    if (app().fightMode == FightMode::HeroicTrack) return HeroicTrackPanel::getResourcesRewardAmount(win);
    return inCampaignBattle(map) ? map.battleInfo->win_reward : "1,100";
}

void reportFight(FightEvent event) {
    ZEKUNetworking& telemetry = ZEKUNetworking::getInstance();
    const int battleId = app().fightBattleId;
    if (battleId <= kLastReportedBattle) telemetry.sendUserActivity(activityName(event) + std::to_string(battleId));
    // Exactly one of the three flags is 1: a win is sent as 0, 0, 1.
    if (const std::optional<int> id = battleStatusId()) {
        const auto flag = [event](FightEvent flagged) { return event == flagged ? 1 : 0; };
        telemetry.sendUserBattleStatus(*id, flag(FightEvent::Start), flag(FightEvent::Loss), flag(FightEvent::Win));
    }
}

}  // namespace game

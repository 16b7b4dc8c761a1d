/*
 * Runs the result screen: init() fixes the outcome, the reward text and the panel type, and
 * buttonCallBack() acts on the tag of the pressed button. The claim buttons go through
 * claimTogether(), which joins payment, the fight's outcome and the mode's progress in one save.
 * Only after that succeeds does the screen close and lead on. Closing also removes the fight,
 * which is held weakly because it may already be gone.
 */
#include "game/battle/fight_win_loose.h"

#include "engine/io/settings.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/heroic_track.h"
#include "game/campaign/tower_oblivion.h"
#include "game/campaign/uko_map.h"
#include "game/data/resources.h"
#include "game/events/show_goal.h"
#include "game/profile/analytics_event.h"
#include "game/profile/resource_events_manager.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

/// The tutorial goals that a won battle completes.
constexpr int kFirstBattleGoal = 2;
constexpr int kSecondBattleGoal = 5;

// The hub is opened first so that the wanted panel comes after it.
void openOverNewHub(PanelId panel) {
    openPanel(PanelId::CampaignHub);
    openPanel(panel);
}

}  // namespace

FightWinLoose* FightWinLoose::create(FightDragon_Auto* fight, bool win) {
    return build<FightWinLoose>(fight, win);
}

bool FightWinLoose::init(FightDragon_Auto* finishedFight, bool won) {
    if (!initWithTouch()) return false;
    fight = finishedFight;
    win = won;
    // Needs fight and win from the lines above. The layout and claimReward() both use this stored
    // text, so the amount shown is the amount paid.
    rewardText = fight->resourcesRewardAmount(win);
    loadBackgroundColor(kDeepDim);
    playSound(win ? "level-up.mp3" : "Fight/failure.mp3");
    if (win) {
        setWinPanel();
    } else {
        setLoosePanel();
    }
    // Must follow the choice of panelType, which decides the layout that is built.
    loadPanel();
    return true;
}

void FightWinLoose::removeFromParentAndCleanup(bool cleanup) {
    if (fight) fight->removeFromParent();
    StorePanel::removeFromParentAndCleanup(cleanup);
}

void FightWinLoose::setDragonAnimation(FighterAnimation* body) {
    body->startNewAnimation(1);
}

// The map's own kind goes first, and the app's mode serves only when the kind matches none of the
// three.
FightMode FightWinLoose::battleMode() const {
    for (const FightMode mode : {FightMode::Campaign, FightMode::Tower, FightMode::HeroicTrack}) {
        if (fight->mapData->mapInfo.kind == toInt(mode)) return mode;
    }
    return gameApp->fightMode;
}

void FightWinLoose::setWinPanel() {
    switch (battleMode()) {
        case FightMode::Tower: panelType = PanelType::TowerWin; break;
        case FightMode::HeroicTrack: panelType = PanelType::HeroicWin; break;
        default: panelType = PanelType::CampaignWin;
    }
}

void FightWinLoose::setLoosePanel() {
    switch (battleMode()) {
        case FightMode::Tower: panelType = PanelType::TowerLoss; break;
        case FightMode::HeroicTrack: panelType = PanelType::HeroicLoss; break;
        default: panelType = PanelType::CampaignLoss;
    }
}

void FightWinLoose::logCampaignEvent(std::string_view action) const {
    const MapData& map = *fight->mapData;
    sendAnalyticsEvent("FightDragon", action,
                       "Map: " + std::to_string(map.mapId) + ", Battle: " + std::to_string(map.battleId), 1);
}

void FightWinLoose::buttonCallBack(Node* sender) {
    switch (static_cast<Choice>(sender->getTag())) {
        case Choice::Claim:
            // A refused claim returns here, which leaves the screen open with its button, so the
            // player can try again. The other claim cases do the same.
            if (!claimTogether([] {})) return;
            [[fallthrough]];
        case Choice::Close:
        case Choice::Dismiss: return removeFromParent();

        case Choice::CampaignClaim: return claimCampaignWin();
        // The screen, and the fight with it, goes before the hub opens. What follows the removal
        // uses no member of this object.
        case Choice::LevelUp: removeFromParent(); return openOverNewHub(PanelId::Collection);
        case Choice::BattleMap: removeFromParent(); return openOverNewHub(PanelId::BattleMap);
        case Choice::Summon: removeFromParent(); return openOverNewHub(PanelId::CreatureMarket);

        case Choice::TowerClaim:
            // Paid and climbed together, so that no floor is paid twice.
            if (!claimTogether([] { TowerOblivion::sharedManager()->updateWinLevel(); })) return;
            [[fallthrough]];
        case Choice::TowerLeave: removeFromParent(); return TowerOblivion::sharedManager()->loadTowerOblivionPanel();

        case Choice::HeroicWinClaim:
        case Choice::HeroicLossClaim:
            // A day that ran out while the result was shown comes in the claim's commit, after the fight that it ends,
            // so the track opens on it with nothing more to commit.
            if (!claimTogether([] { heroic_track::catchUp(); })) return;
            removeFromParent();
            return openPanel(PanelId::HeroicTrack);
    }
}

// The order matters: a refused reward returns false before the outcome is stored or progress is
// made. A fight that no longer exists has no outcome to store, but the reward is still paid and
// progress still runs.
bool FightWinLoose::claimTogether(const std::function<void()>& progress) const {
    return saveTogether([&] {
        if (!claimReward()) return false;
        if (fight) fight->storeOutcome();
        progress();
        return true;
    });
}

// Analytics follow only a successful payment, and only for food and evolution materials above
// zero.
bool FightWinLoose::claimReward() const {
    if (!Resources::sharedManager().addResource(rewardText)) return false;
    ResourceEventsManager& events = ResourceEventsManager::getInstance();
    if (const int food = Resources::getAmountResource(rewardText, ResourceId::Food); food > 0) {
        events.addEventForFood("gaeFoodEarn", "AfterFight", "Claim", food);
    }
    if (const int materials = Resources::getAmountResource(rewardText, ResourceId::EvoMaterials); materials > 0) {
        events.addEventForEvo("gaeEvoEarn", "AfterFight", "Claim", materials);
    }
    return true;
}

void FightWinLoose::claimCampaignWin() {
    // Read once, before the claim, so that moving on and the goal shown afterwards use the same
    // number. Both locals also outlive the removal of this screen.
    const int goal = settings().getInt(kKeyGoalNo);
    const bool meetsGoal = goal == kFirstBattleGoal || goal == kSecondBattleGoal;
    const auto progress = [&] {
        updateBattleCampaign();
        if (meetsGoal) ShowGoal::moveOnFrom(goal);
    };
    // Saved as one, so that a battle is never paid and still open, nor its tutorial goal asked for again.
    if (!claimTogether(progress)) return;
    playSound("auto-reward-collect.mp3");
    removeFromParent();
    if (meetsGoal) hud()->add(ShowGoal::create(goal), {.z = GameHud::kMessageZ});
    openPanel(PanelId::CampaignHub);
}

// Either part is skipped when its object is gone: without a fight no win is recorded, and without
// a campaign map no menu is refreshed.
void FightWinLoose::updateBattleCampaign() const {
    if (fight) recordCampaignWin(*fight->mapData);
    if (gameApp->campaignMap) gameApp->campaignMap->updateMainMenu();
}

}  // namespace game

/*
 * Answers a panel id by creating the matching panel and adding it to the HUD at the z of its kind.
 * Full screens share the lowest of these heights, popups lie over them, and queued rewards lie
 * over both. The three market ids go on to loadMarket, which reuses one shared panel and swaps its
 * content. Apart from an old campaign hub, nothing already open is removed here, so panels can
 * stack.
 */
#include "game/battle/new_choose_team.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/campaign/map_design.h"
#include "game/campaign/sim_auto_reward.h"
#include "game/campaign/uko_map.h"
#include "game/care/fusion_panel.h"
#include "game/care/my_collection.h"
#include "game/care/product_update.h"
#include "game/care/summon.h"
#include "game/devtools/product_anim_test.h"
#include "game/devtools/sim_fight.h"
#include "game/devtools/sim_product_update.h"
#include "game/devtools/simulation_panel.h"
#include "game/events/daily_bonus_panel.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/tavern_quest.h"
#include "game/profile/player_profile.h"
#include "game/shop/ad_view_panel.h"
#include "game/shop/convert_coin.h"
#include "game/shop/convert_evo_materials.h"
#include "game/shop/convert_food.h"
#include "game/shop/in_app_panel.h"
#include "game/shop/market_panel.h"
#include "game/shop/pack_chest_offer.h"
#include "game/ui/level_up_show.h"
#include "game/village/game_hud.h"

namespace game {

void GameHud::loadStorePanel(PanelId id) {
    // Both helpers return nothing, which is what lets a case of this void method end in "return
    // screen(...)".
    const auto screen = [this](Node* panel) { add(panel, {.z = kPanelZ}); };
    const auto popup = [this](Node* panel) { add(panel, {.z = kPopupZ}); };

    // There is no default case: an id that matches none leaves the switch, and the method ends
    // without adding anything.
    switch (id) {
        case PanelId::CreatureDetail: return screen(ProductUpdate::create());
        case PanelId::Summon: return screen(Summon::create());
        case PanelId::IdleReward: return screen(SimAutoReward::create());
        // The fight mode is read at this moment, so a caller has to set it before asking for the
        // team panel.
        case PanelId::Team: return screen(NewChooseTeam::create(app().fightMode, false));
        case PanelId::Collection: return screen(MyCollection::create());
        case PanelId::BattleMap: return screen(MapDesign::create());
        case PanelId::DailyBonus: return screen(DailyBonusPanel::create());
        case PanelId::Fusion: return screen(FusionPanel::create());
        case PanelId::DeveloperMenu: return screen(SimulationPanel::create());
        case PanelId::FightSimulation: return screen(SimFight::create());
        case PanelId::UpgradeSimulation: return screen(SimProductUpdate::create());

        case PanelId::GemShop: return popup(InAppPanel::create());
        case PanelId::LevelUp: return popup(LevelUpShow::create());
        case PanelId::Video: return popup(AdViewPanel::create());
        case PanelId::FoodExchange: return popup(ConvertFood::create());
        case PanelId::HeroicTrack: return popup(HeroicTrackPanel::create());
        case PanelId::CoinExchange: return popup(ConvertCoin::create());
        case PanelId::MaterialExchange: return popup(ConvertEvoMaterials::create());
        case PanelId::Profile: return popup(PlayerProfile::create());
        case PanelId::AnimationViewer: return popup(ProductAnimTest::create());
        case PanelId::Tavern: return popup(TavernQuest::create());
        case PanelId::PackOffer: return popup(PackChestOffer::create());

        case PanelId::CreatureMarket:
        case PanelId::HabitatMarket:
        case PanelId::MarketGemShop: return loadMarket(id);

        // At z 100 the rewards cover popups at 3, yet stay under dialogs at 1000.
        case PanelId::RewardQueue: add(RewardCollectPanel::create(), {.z = kRewardZ}); return;
        case PanelId::ResultSimulation: return;

        case PanelId::CampaignHub:
            // A hub left underneath would go on fighting with creatures that may since have been sold.
            if (app().campaignMap) app().campaignMap->removeFromParent();
            // Created only after the old hub has been detached, so the two are not on the HUD
            // together.
            return screen(UKOMap::create());
    }
}

// The market is one shared node and a node has one parent, so it is added only while it has none.
// When it is already open, a call just changes its content.
void GameHud::loadMarket(PanelId content) {
    MarketPanel* market = MarketPanel::sharedManager();
    if (market->getParent() == nullptr) add(market, {.z = kPanelZ});
    market->loadPanel(content);
}

}  // namespace game

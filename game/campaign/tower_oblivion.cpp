/*
 * Keeps the tower's ladder, in which nearly everything follows from the number of floors won, held
 * in the settings. That number is the next floor's index and sets its fighters' level and its pay,
 * so `updateWinLevel` moves all of them on together. The floor list is dealt when the object is
 * built, from the species grouped by rarity. `loadBattleData` turns the next floor into opponent
 * rows and the app's fight inputs.
 */
#include "game/campaign/tower_oblivion.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/tag_manager.h"
#include "game/battle/elements.h"
#include "game/campaign/battle_modes.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/tower_oblivion_panel.h"
#include "game/campaign/tower_rules.h"
#include "game/data/product_data.h"
#include "game/data/rows/table.h"
#include "game/profile/zeku_networking.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr std::string_view kKeyFloorsWon = "OblivionLevel";
/// Stands for both the map and the battle of a tower fight.
constexpr int kTowerId = toInt(FightMode::Tower);
constexpr int kLockedAlertTag = 1;
// Wide, so that adding it to the floors won cannot overflow an int before `saturate` narrows the
// sum.
constexpr long long kFirstFloorLevel = 10;
constexpr int kFloorsPerGrade = 10;
constexpr int kCoinsPerGrade = 5000;
constexpr int kExtraMaterials = 10;

/// Rewards rise every ten floors: 1 for the first ten.
long long rewardGrade() {
    return TowerOblivion::getOblivionLevel() / kFloorsPerGrade + 1;
}

int getCoinsLootAmount() {
    // With 25 floors won the grade is 3, which pays 15000 coins.
    return saturate(rewardGrade() * kCoinsPerGrade);
}

int getFoodsLootAmount() {
    return 0;
}

int getXpRewardAmount() {
    return 0;
}

int getBucksRewardAmount() {
    if (TagManager::towerOblivionRewardType() != ResourceId::Bucks) return 0;
    return saturate(rewardGrade() * TagManager::towerOblivionRewardAmount());
}

int getEvoMaterialRewardAmount() {
    if (TagManager::towerOblivionRewardType() != ResourceId::EvoMaterials) return 0;
    // The extra is added once, not per grade: at grade 3 with a tagged amount of 20 this gives 70.
    // The tag names one reward type, so bucks and materials are not paid together.
    return saturate(rewardGrade() * TagManager::towerOblivionRewardAmount() + kExtraMaterials);
}

}  // namespace

TowerOblivion* TowerOblivion::sharedManager() {
    return &GameApp::shared<TowerOblivion>();
}

bool TowerOblivion::isTowerOblivionUnlocked() {
    return currentBattleId() >= towerOblivionUnlockBattleLevel();
}

void TowerOblivion::loadTowerOblivionPanel() {
    if (!isTowerOblivionUnlocked()) {
        showModeLocked(towerOblivionUnlockBattleLevel(), this, kLockedAlertTag);
        return;
    }
    // The exchange sets the flag as it reads it, so this object reports only its first opening.
    if (!std::exchange(openingReported, true)) ZEKUNetworking::getInstance().sendUserActivity("TowerOblivionOpen");
    hud()->add(TowerOblivionPanel::create(), {.z = GameHud::kPanelZ});
}

void TowerOblivion::loadProductList() {
    std::vector<std::vector<int>> speciesByRarity;
    for (int rarity = 1; rarity <= Elements::numberofRarity(); ++rarity) {
        // A rarity without species still gets its empty list, so that a list's place keeps telling
        // its rarity.
        std::vector<int>& species = speciesByRarity.emplace_back();
        for (const DBProductInfo& info : DBProductInfo::getRarityALLProducts(rarity)) species.push_back(info.productid);
    }
    floorList = dealFloors(speciesByRarity);
}

int TowerOblivion::getOblivionLevel() {
    return std::max(settings().getInt(kKeyFloorsWon), 0);
}

void TowerOblivion::updateWinLevel() {
    settings().setInt(kKeyFloorsWon, saturate(getOblivionLevel() + 1LL));
}

int TowerOblivion::getFighterLevel() {
    return saturate(getOblivionLevel() + kFirstFloorLevel);
}

int TowerOblivion::loadBattleData() {
    // Past the last floor there is no entry, and the species set before stays. The id must be set
    // before `createFightDetails`, which reads it.
    if (const int floor = getOblivionLevel(); floor < std::ssize(floorList)) setFighterProductId(floorList[floor]);
    createFightDetails();
    app().fightMapId = kTowerId;
    app().fightBattleId = kTowerId;
    app().fightMode = FightMode::Tower;
    return kTowerId;
}

void TowerOblivion::createFightDetails() const {
    // Dealt anew for each fight, like the campaign's: no wait for the disk.
    saveBookkeeping([this] {
        // The old rows go first, or the new team would join them.
        DBMyFighter::deleteOpponentDatabase();
        for (int slot = 0; slot < kTeamSize; ++slot) {
            ProductData::createOpponentFighterInDatabase(getFighterProductId(), getFighterLevel(), kTowerId);
        }
    });
}

std::string TowerOblivion::getResourcesRewardAmount() {
    // The amounts follow the floors won at the time of the call. With 9 won the coins are 5000,
    // and with 10 they are 10000, so a win's pay has to be read before `updateWinLevel`.
    std::string reward = setResourcesRewardAmount({}, ResourceId::Coins, getCoinsLootAmount());
    reward = setResourcesRewardAmount(reward, ResourceId::Food, getFoodsLootAmount());
    reward = setResourcesRewardAmount(reward, ResourceId::Experience, getXpRewardAmount());
    reward = setResourcesRewardAmount(reward, ResourceId::Bucks, getBucksRewardAmount());
    return setResourcesRewardAmount(reward, ResourceId::EvoMaterials, getEvoMaterialRewardAmount());
}

}  // namespace game

/*
 * Takes a purchase from the request to the grant, with a loading overlay on the HUD meanwhile. A
 * panel sets itself as delegate and then calls startPurchase; success, failure and cancellation
 * all end in stopLoading, which drops the overlay and the delegate, so the delegate must be set
 * anew for the next purchase.
 */
#include "game/shop/in_app_controller.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/data/resources.h"
#include "game/events/reward_collect_panel.h"
#include "game/shop/in_app_unit.h"
#include "game/ui/loading_layer.h"
#include "game/village/game_hud.h"
#include "services/services.h"

namespace game {
namespace {

constexpr int kOverlayZ = 13;

bool isRewardPanelOpen() {
    return std::ranges::any_of(hud()->getChildren(),
                               [](Node* child) { return dynamic_cast<RewardCollectPanel*>(child) != nullptr; });
}

}  // namespace

void InAppController::provideContentForTransaction(const std::string& productId) {
    const InAppUnit* unit = InAppUnit::loadInAppForStoreId(productId);
    if (unit == nullptr) return;
    const bool hasCreature = unit->creatureId != InAppUnit::kNoCreature;
    const bool granted = saveTogether([&] {
        // A refused credit ends the commit before the creature is queued, and no reward panel
        // opens.
        if (!Resources::sharedManager().addResource(unit->reward)) return false;
        Resources::addResourceEvent("InApp", "0", unit->reward);
        if (hasCreature) RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, unit->creatureId);
        return true;
    });
    if (!granted || !hasCreature) return;
    // The panel reads the queue that the commit fills, so it opens only after that commit.
    afterCommit([] {
        // A second panel would read the same queue, and both would hand out what is in it.
        if (!isRewardPanelOpen()) openPanel(PanelId::RewardQueue);
    });
}

void InAppController::startPurchase(const std::string& productId) {
    startLoading();
    app().services().purchases.purchase(productId);
}

void InAppController::onPurchaseSuccess(const std::string& productId) {
    // One commit with the goods, which the seller grants within it.
    static_cast<void>(saveTogether([&] {
        settings().setBool(kKeyIsInAppPurchased, true);
        // A delegate that has gone gives a null pointer, which the cast passes on as null, so the
        // test below covers both a lost panel and one of another type.
        auto* seller = dynamic_cast<InAppControllerDelegate*>(delegate.get());
        if (seller != nullptr && delegate->isInScene()) {
            seller->provideContentForTransaction(productId);
        } else {
            provideContentForTransaction(productId);
        }
        return true;
    }));
    // This comes after the grant because it clears the delegate that the grant asks for.
    stopLoading();
}

void InAppController::startLoading() {
    // An overlay left from an earlier start is taken away first, so two starts do not stack two
    // overlays.
    removeOverlay();
    loadingOverlay = hud()->add(LoadingLayer::create(), {.z = kOverlayZ});
}

void InAppController::stopLoading() {
    removeOverlay();
    delegate = {};
}

void InAppController::removeOverlay() {
    // The overlay is removed only while the HUD still holds it.
    if (GameApp::isContainObject(hud(), loadingOverlay.get())) loadingOverlay->removeFromParent();
    loadingOverlay = {};
}

}  // namespace game

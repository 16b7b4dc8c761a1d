#include "game/shop/ad_mob_controller.h"

#include "engine/io/settings.h"
#include "game/data/rows/table.h"
#include "game/shop/ad_view_panel.h"

namespace game {
namespace {

/// The same placement, as the other mobile platform names it.
constexpr std::string_view kOtherPlacement = "SableWhiskerRewardAdsIOS";

}  // namespace

void AdMobController::onVideoLoaded(const std::string& placement) {
    if (placement == kPlacement || placement == kOtherPlacement) storeVideoReady(true);
}

void AdMobController::storeVideoReady(bool ready) {
    saveBookkeeping([ready] { settings().setBool(kKeyIsAdAvailable, ready); });
}

void AdMobController::onVideoDismissed(const std::string& /*placement*/) {
    AdViewPanel::loadRewardShowPanel();
}

void AdMobController::onVideoWillDismiss(const std::string& /*placement*/) {
    AdViewPanel::loadRewardShowPanel();
}

void AdMobController::onReward(const std::string& /*placement*/, const std::string& /*currency*/, double /*amount*/) {
    settings().setBool(kKeyIsAdWatchCompleted, true);
}

}  // namespace game

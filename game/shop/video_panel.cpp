/*
 * Shows the video reward and keeps a panel's button in step with a saved flag that tells whether a
 * video is available. If the flag is not set yet, it is polled every frame until it is.
 */
#include "game/shop/video_panel.h"

#include "engine/io/settings.h"
#include "game/shop/shop_widgets.h"

namespace game {
namespace {

constexpr std::string_view kWaitTimer = "waitForVideo";

bool isVideoReady() {
    return settings().getBool(kKeyIsAdAvailable);
}

}  // namespace

void VideoPanel::addReward(Node* parent, Vec2 cellAt, Vec2 iconAt, float scale) {
    rewardCell = addSprite(parent, kReplaceStoreDailyBonusPath + "daily-bonus-resource-cell.png",
                           {.at = cellAt, .scale = scale});
    rewardIcon = addIconWithAmount(parent, ResourceId::Bucks, kRewardGems, {.at = iconAt, .scale = scale});
}

void VideoPanel::watchForVideo() {
    // The subclass is called back at once, so whatever its showVideoReady touches must already be
    // built.
    showVideoReady(isVideoReady());
    if (isVideoReady()) return;
    scheduleEveryFrame(kWaitTimer, [this](float) {
        if (!isVideoReady()) return;
        showVideoReady(true);
        unschedule(kWaitTimer);
    });
}

void VideoPanel::setVideoButton(Button* button, bool videoReady, std::string_view caption) {
    // This also ends any pulse, so a subclass that wants one starts it afterwards.
    setAvailable(button, videoReady);
    button->child<Label>("lblTitle")->setText(videoReady ? caption : "Loading");
}

}  // namespace game

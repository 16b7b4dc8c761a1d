#pragma once

#include "services/analytics.h"
#include "services/device_bridge.h"
#include "services/purchases.h"
#include "services/rewarded_video.h"

namespace services {

/// Everything that the platform does for the game. The host owns the four, and they outlive the game.
struct Services {
    Purchases& purchases;
    RewardedVideo& videos;
    Analytics& analytics;
    DeviceBridge& device;
};

}  // namespace services

#pragma once

#include "services/local/local_analytics.h"
#include "services/local/local_device_bridge.h"
#include "services/local/local_purchases.h"
#include "services/local/local_rewarded_video.h"
#include "services/services.h"

namespace services {

/// The four stand-ins. Make them after the engine and before the game, and clear the scene before they go.
struct LocalServices {
    LocalServices() = default;
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    LocalPurchases purchases;
    LocalRewardedVideo videos;
    LocalAnalytics analytics;
    LocalDeviceBridge device;
    /// What the game is given.
    Services all{purchases, videos, analytics, device};
};

}  // namespace services

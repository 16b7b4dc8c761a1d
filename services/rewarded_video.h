#pragma once

#include <string>

namespace services {

/// Hears about videos, always on a later frame than the request. A video that is shown reports that it will be
/// presented, then the reward if it was watched to its end, then one of the two dismissals.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;

    virtual void onVideoLoaded(const std::string& /*placement*/) {}
    virtual void onVideoLoadFailed(const std::string& /*placement*/, const std::string& /*message*/) {}
    virtual void onVideoWillPresent(const std::string& /*placement*/) {}
    virtual void onVideoDismissed(const std::string& /*placement*/) {}
    virtual void onVideoWillDismiss(const std::string& /*placement*/) {}
    virtual void onWillLeaveApplication(const std::string& /*placement*/) {}
    virtual void onReward(const std::string& /*placement*/, const std::string& /*currency*/, double /*amount*/) {}
};

/// Videos that the player may watch for a reward, known by the name of their placement.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void init() = 0;
    /// The listener is not owned; null for none.
    virtual void setListener(RewardedVideoListener* listener) = 0;
    /// Every request is answered, as loaded or as failed.
    virtual void cache(const std::string& placement) = 0;
    /// Uses up the cached video. Without one, nothing happens.
    virtual void show(const std::string& placement) = 0;
};

}  // namespace services

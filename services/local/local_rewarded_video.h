#pragma once

#include <set>

#include "services/rewarded_video.h"

namespace services {

/// Stands in for an advertising network: its video is a short countdown that may be skipped.
class LocalRewardedVideo : public RewardedVideo {
public:
    static constexpr float kLoadSeconds = 0.5F;
    static constexpr int kVideoSeconds = 5;

    void init() override {}
    void setListener(RewardedVideoListener* newListener) override { listener = newListener; }
    void cache(const std::string& placement) override;
    void show(const std::string& placement) override;

    /// While set, no video can be loaded.
    void setFailing(bool fails) { failing = fails; }

private:
    void finishLoading(const std::string& placement);
    void finishShowing(const std::string& placement, bool watched);

    RewardedVideoListener* listener = nullptr;
    std::set<std::string> loaded;
    bool failing = false;
};

}  // namespace services

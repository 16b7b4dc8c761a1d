#pragma once

#include "game/ui/store_panel.h"

namespace game {

/// What the panels before and after a video share: they show its reward, and have a button that waits for a video to
/// be loaded.
class VideoPanel : public StorePanel {
protected:
    static constexpr int kRewardGems = 5;

    /// Adds the gems in their cell, the gems a little higher.
    void addReward(Node* parent, Vec2 cellAt, Vec2 iconAt, float scale);
    /// Calls `showVideoReady` now and, if there is no video yet, once more when one is loaded.
    void watchForVideo();
    virtual void showVideoReady(bool videoReady) = 0;

    /// Without a video the button is grey and reads "Loading".
    static void setVideoButton(Button* button, bool videoReady, std::string_view caption);

    Sprite* rewardCell = nullptr;
    Sprite* rewardIcon = nullptr;
};

}  // namespace game

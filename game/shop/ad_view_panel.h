#pragma once

#include "game/shop/video_panel.h"

namespace game {

/// Offers a video for a few gems, as often as there are videos.
class AdViewPanel : public VideoPanel {
public:
    static AdViewPanel* create();
    /// The campaign battle from which videos are offered.
    static int adViewPanelUnlockLevel();
    static bool isAdViewPanelUnlocked();
    /// Opens the panel, or says when it unlocks.
    static void loadAdViewPanel();
    /// After a video: a fresh panel, which loads the next one, under the panel that pays for this one.
    static void loadRewardShowPanel();
    static void showAds();

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;

private:
    static void loadAds();
    void loadAdButton();
    void showVideoReady(bool videoReady) override;
    void buttonCallBack();

    Sprite* videoPicture = nullptr;
    Button* viewAdButton = nullptr;
};

}  // namespace game

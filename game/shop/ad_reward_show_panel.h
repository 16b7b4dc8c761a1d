#pragma once

#include "game/shop/video_panel.h"

namespace game {

/// Follows every video: it pays for one that was watched to its end, and offers the next. Its parent is the
/// `AdViewPanel` that is loading that one.
class AdRewardShowPanel : public VideoPanel {
public:
    static AdRewardShowPanel* create(bool watched);

    bool init(bool watched);
    /// Whether a panel that offers a video's gems is open, so that no second one offers the same.
    [[nodiscard]] static bool isOfferingReward();

private:
    /// The buttons' tags.
    enum class Choice { Close = 0, Claim = 1, WatchNext = 2 };

    void addRewardInfo();
    void addButtons();
    void showVideoReady(bool videoReady) override;
    void adRewardCrossBtnCallBack(Node* sender);
    void buttonCallback(Node* sender);
    bool payReward();
    void leave(Choice choice);

    bool videoWatched = false;
    /// The panel lingers after a press while the gems fly, and must not pay again meanwhile.
    bool answered = false;
    Button* nextButton = nullptr;
};

}  // namespace game

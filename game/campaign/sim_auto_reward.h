#pragma once

#include "game/data/reward_data.h"
#include "game/ui/store_panel.h"

namespace game {

/// The strip across the campaign hub's stage that shows the idle reward and pays it.
class SimAutoReward : public StorePanel {
public:
    static SimAutoReward* create();
    /// The newest strip, or null once that is gone.
    static SimAutoReward* sharedManager();

    bool init();
    /// Brings the amounts up to date and shows the claim button.
    void updateReward();

private:
    static void loadBattleData();
    void loadClaimButton();
    void loadReward();
    void caluculateRewardData(int now);
    void claimCallBack();
    void launchClaimFlights() const;
    void payReward() const;

    RewardData accrued;
    Label* coinLabel = nullptr;
    Label* foodLabel = nullptr;
    Label* experienceLabel = nullptr;
    Button* claimButton = nullptr;
};

}  // namespace game

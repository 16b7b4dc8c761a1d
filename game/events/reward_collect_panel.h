#pragma once

#include <optional>
#include <vector>

#include "game/events/reward_queue.h"
#include "game/ui/store_panel.h"

namespace game {

/// Shows new creatures card by card, and creates them when the player confirms. Until then they wait in a stored
/// queue, so that a game stopped between payment and confirmation loses nothing.
class RewardCollectPanel : public StorePanel {
public:
    static RewardCollectPanel* create();
    /// Call it once the price is taken, and then open `PanelId::RewardQueue`.
    static void addRewardInGacha(int type, int id);
    /// Removes the first equal entry only.
    static void removeRewardFromGacha(int type, int id);

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;

private:
    void loadRewardData();
    void showNextCard();
    void startRewardAnimation(Node* card);
    void parkCard(Node* card);
    void spreadCards();
    void loadOkButton();
    void okBtnCallBack();
    /// False when the commit was refused, and then every card stays queued.
    bool collectReward();

    std::vector<QueuedReward> entries;
    /// Those shown so far, in order; the next to reveal is the entry after them.
    std::vector<Node*> cards;
    /// The goal whose box the panel's closing shows, once a collection has moved the tutorial past it.
    std::optional<int> goalBoxOnClose;
};

}  // namespace game

#pragma once

#include "game/events/free_claims.h"
#include "game/events/jigsaw_rules.h"
#include "game/ui/store_panel.h"

namespace game {

class JigsawBoard;
class JigsawControls;

/// The jigsaw: each claim uncovers a piece of a creature's picture, and the last wins the creature. It fills the
/// screen when opened from the village, and greets a returning player as a window (`GameApp::jigsawPopupMode`).
class JigsawMainNode : public StorePanel {
public:
    static JigsawMainNode* create();
    static bool isFreeClaimAvailable();

    bool init();

protected:
    void onTouchEnded(const Touch& touch) override;

private:
    void setTaskInfo();
    void loadBoard();
    void loadOutlets();
    void loadRemainingPieces();
    void loadResourceBarAtRight();
    void updateOutlets();

    /// Gives the button its free or its paid look, and keeps the timer running while claims accrue.
    void controllClaimButton();
    void updateTimeLabel();

    void claimCallBack();
    [[nodiscard]] static bool checkEnoughGem();
    bool payForPiece() const;
    void setUserDefaults() const;
    [[nodiscard]] int getProductID() const { return puzzle.productId; }
    /// Within the claim's commit: queues the creature and starts the next puzzle.
    void queueReward();
    void showReward();
    void setClaimNumber();

    /// Closes the jigsaw by any way but the close button, which is the panel base's.
    void crossCallBack();
    static void gemsBuyButtonCallBack(Node* sender);
    static void infoCallBack(Node* sender);

    bool asPopup = false;
    jigsaw::Puzzle puzzle;
    int uncovered = 0;
    FreeClaims freeClaims;
    JigsawBoard* board = nullptr;
    JigsawControls* controls = nullptr;
    /// Null in the window.
    Label* remainingLabel = nullptr;
};

}  // namespace game

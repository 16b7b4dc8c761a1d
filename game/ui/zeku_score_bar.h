#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace game {

/// The status bar that stays on the HUD: level and experience at the top left, the wallet at the top right.
class ZEKUScoreBar : public Node {
public:
    /// The one bar. It exists before the HUD does, since storing the player at launch refreshes it.
    static ZEKUScoreBar* sharedManager();
    static ZEKUScoreBar* create();

    bool init();
    /// Reads the player and the wallet again, for this bar and for those that panels show.
    void updateScoreBar();

    Button* levelButton = nullptr;
    Button* experienceBarButton = nullptr;

    static void scoreBarCallBack(Node* sender);
    static void coinBuyCallBack(Node* sender);
    static void foodBuyCallBack(Node* sender);
    static void inAppCallBack(Node* sender);

private:
    void loadScoreBar();
    void loadLevelBadge();
    void loadExperienceBar();
    void loadResourceBar(AnyResourceId resource, int column, int row, Button::Callback onPress);

    Size windowSize;
    Label* levelLabel = nullptr;
    ProgressBar* experienceProgress = nullptr;
};

}  // namespace game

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
    /// How far from the window's middle, in layout points, what is drawn beside that many columns of resource bars
    /// may reach, a gap short of them.
    [[nodiscard]] float reachBesideBars(int columns) const;

    Button* levelButton = nullptr;
    Button* experienceBarButton = nullptr;

    static void scoreBarCallBack(Node* sender);
    static void coinBuyCallBack(Node* sender);
    static void foodBuyCallBack(Node* sender);
    static void inAppCallBack(Node* sender);

protected:
    /// An inset is in points from the window's top-left corner to the piece's.
    void loadLevelBadge(Vec2 inset);
    void loadExperienceBar(Vec2 inset);
    /// Columns count from the right; `drop` is in points below the first row.
    Node* loadResourceBar(AnyResourceId resource, int column, float drop, Button::Callback onPress);

private:
    void loadScoreBar();

    Size windowSize = frameSize();
    /// A resource bar's width in layout points.
    float barWidth = 0;
    Label* levelLabel = nullptr;
    ProgressBar* experienceProgress = nullptr;
};

}  // namespace game

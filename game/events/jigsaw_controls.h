#pragma once

#include <functional>
#include <string_view>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "game/app/prelude.h"

namespace game {

/// What hangs under the jigsaw's board: the free claims, the time to the next, and the claim button. Its origin is the
/// middle of the board's lower edge, and it is laid out in layout points.
class JigsawControls : public Node {
public:
    /// Without `onTryLater` there is no such button.
    static JigsawControls* create(Button::Callback onClaim, Button::Callback onTryLater);
    /// The jigsaw's lettering: white and bold, with a black glow.
    static Label* createGlowingLabel(std::string_view text, std::string_view font, float size);

    bool init(Button::Callback onClaim, Button::Callback onTryLater);
    void showFreeClaims(int count);
    void showTimer(long long secondsLeft);
    void hideTimer();
    /// Paid, the button reads as one piece for its price in gems, and makes room for "Try Later".
    void showPrice(bool paid);

private:
    void loadClaimButton(Button::Callback onClaim);

    ProgressBar* progressBar = nullptr;
    Label* progressLabel = nullptr;
    Sprite* timerBar = nullptr;
    Label* timerLabel = nullptr;
    Button* claimButton = nullptr;
    Label* caption = nullptr;
    Node* priceSigns = nullptr;
    Button* tryLaterButton = nullptr;
    Vec2 claimStart;
};

}  // namespace game

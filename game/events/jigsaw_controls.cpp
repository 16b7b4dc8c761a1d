/*
 * Lays out the jigsaw's claim count, timer and buttons, and changes them on request. It keeps no
 * count or clock of its own: the owner passes in the numbers and decides when the price or the
 * timer shows. init places the parts from top to bottom, each group measured from the one above,
 * and showPrice later moves the claim button relative to the place found there.
 */
#include "game/events/jigsaw_controls.h"

#include "game/events/free_claims.h"
#include "game/events/jigsaw_rules.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

/// How far each of the two buttons stands from the middle when both are shown.
constexpr Vec2 kButtonSpread{150, 0};
/// "Try Later" and the price's "1", in their button's own points, since the button is scaled as a whole.
constexpr float kSmallCaption = 27;

std::string pictureOf(const char* name) {
    return kImagesMinigameMinigameJigsawPath + name;
}

}  // namespace

JigsawControls* JigsawControls::create(Button::Callback onClaim, Button::Callback onTryLater) {
    return build<JigsawControls>(std::move(onClaim), std::move(onTryLater));
}

Label* JigsawControls::createGlowingLabel(std::string_view text, std::string_view font, float size) {
    return StorePanel::createLabel(text, kFontsPath + std::string(font), size)->color(kWhite)->bold()->glow(kBlack);
}

bool JigsawControls::init(Button::Callback onClaim, Button::Callback onTryLater) {
    const Vec2 barPlace{0, -25};
    const Rect track = addSprite(this, pictureOf("jigsaw-progress-bar-bg.png"), {.at = barPlace})->getBounds();
    progressBar = add(ProgressBar::create(pictureOf("jigsaw-progress-bar.png")), {.at = barPlace});
    progressLabel = add(StorePanel::createLabel({}, 20), {.at = barPlace});

    // Anchored by its top edge, 3 points under the track. With the track's lower edge at -35 the
    // timer bar starts at -38, and if it is 24 high, claimStart.y below becomes -62 - 30 = -92.
    timerBar = addSprite(this, pictureOf("jigsaw-time-bar.png"),
                         {.at = Vec2{0, track.y - 3}, .anchor = Vec2{0.5F, 1}, .visible = false});
    timerLabel = timerBar->add(StorePanel::createLabel({}, 16), {.at = middleOf(timerBar)});

    claimStart = {0, timerBar->getBounds().y - 30};
    loadClaimButton(std::move(onClaim));
    // An empty callback leaves tryLaterButton null, which showPrice takes as the sign to keep the
    // claim button in the middle.
    if (!onTryLater) return true;

    tryLaterButton = addButton(this, StorePanel::createButton(pictureOf("claim.png")),
                               {.at = claimStart + kButtonSpread, .visible = false}, std::move(onTryLater));
    tryLaterButton->add(createGlowingLabel("Try Later", "Georgia.ttf", kSmallCaption),
                        {.at = middleOf(tryLaterButton)});
    return true;
}

void JigsawControls::loadClaimButton(Button::Callback onClaim) {
    claimButton =
        addButton(this, StorePanel::createButton(pictureOf("claim.png")), {.at = claimStart}, std::move(onClaim));
    caption = claimButton->add(createGlowingLabel("Claim", "Georgia.ttf", 36), {.at = middleOf(claimButton)});

    // The price's signs hang from one node at the button's middle, so a single call shows or hides
    // them together. Their places are offsets from that middle.
    priceSigns = claimButton->add(Node::create(), {.at = middleOf(claimButton), .visible = false});
    priceSigns->add(createGlowingLabel("1", "Georgia.ttf", kSmallCaption), {.at = Vec2{-102, 2}});
    addSprite(priceSigns, pictureOf("claim_piece_sign.png"), {.at = Vec2{-74, 2}, .opacity = 192});
    addSprite(priceSigns, pictureOf("decor-bucks.png"), {.at = Vec2{88, 2}});
}

void JigsawControls::showFreeClaims(int count) {
    // Two claims of five fill 100 * 2 / 5 = 40 percent, and the label reads 2/5.
    progressBar->setPercent(100.0F * static_cast<float>(count) / FreeClaims::kMost);
    progressLabel->setText(std::to_string(count) + "/" + std::to_string(FreeClaims::kMost));
}

void JigsawControls::showTimer(long long secondsLeft) {
    // The bar starts out hidden, so the first call is also what brings it up.
    timerBar->setVisible(true);
    timerLabel->setText(jigsaw::timeFormatter(secondsLeft));
}

void JigsawControls::hideTimer() {
    timerBar->setVisible(false);
}

void JigsawControls::showPrice(bool paid) {
    caption->setText(paid ? "for " + std::to_string(jigsaw::kPiecePrice) : "claim");
    caption->setPosition(middleOf(claimButton) + scaled(paid ? 5 : 0, 0));
    priceSigns->setVisible(paid);
    if (tryLaterButton == nullptr) return;
    // Paid, the claim button moves 150 points left and "Try Later" appears 150 to the right, so
    // they stand 300 apart. Each position is set from claimStart rather than the present one, so
    // repeated calls do not drift.
    claimButton->setPosition(paid ? claimStart - kButtonSpread : claimStart);
    tryLaterButton->setVisible(paid);
}

}  // namespace game

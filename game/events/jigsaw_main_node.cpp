/*
 * Runs the jigsaw event, either as a full panel or as a popup, where the player uncovers a picture
 * piece by piece with free claims or gems. FreeClaims holds the claims and their clock,
 * JigsawBoard the covers and JigsawControls the buttons, while this node keeps the puzzle and the
 * uncovered count. claimCallBack saves payment, claim and piece in one commit and only then
 * updates the screen. The last piece also queues the reward and sets up the next puzzle in that
 * commit.
 */
#include "game/events/jigsaw_main_node.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "game/data/resources.h"
#include "game/events/jigsaw_board.h"
#include "game/events/jigsaw_controls.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/reward_queue.h"
#include "game/profile/resource_events_manager.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr std::string_view kKeyPieceCount = "claimNumberKey";
constexpr std::string_view kKeyUncovered = "userDaysCountKey";
constexpr std::string_view kTickTimer = "tick";
constexpr int kPopupDim = 192;
constexpr int kOutletZ = 1;

int bucks() {
    return Resources::sharedManager().amountOfResource(ResourceId::Bucks);
}

}  // namespace

JigsawMainNode* JigsawMainNode::create() {
    return build<JigsawMainNode>();
}

bool JigsawMainNode::isFreeClaimAvailable() {
    return FreeClaims::anyAvailable();
}

bool JigsawMainNode::init() {
    if (!initWithTouch()) return false;
    // The mode is copied once, so the layout and the later checks agree even after crossCallBack
    // has cleared the shared flag.
    asPopup = gameApp->jigsawPopupMode;
    if (asPopup) {
        loadBackgroundColor(kPopupDim);
        loadSmallBackground(kImagesMinigameMinigameJigsawPath + "bg-sub-window-3.png");
    } else {
        loadBackground(kImagesMinigameMinigameJigsawPath + "claim_background.png");
    }
    // The order matters: the board needs the puzzle and the uncovered count, and the outlets are
    // placed by the board's bounds and show the free claims.
    freeClaims = FreeClaims::checkClaimCapability();
    setTaskInfo();
    loadBoard();
    loadOutlets();
    loadCrossButton();
    return true;
}

void JigsawMainNode::setTaskInfo() {
    puzzle = jigsaw::puzzleOf(settings().getInt(kKeyPieceCount, jigsaw::kFirstPieceCount));
    // A game stopped between the last piece and its reward gets that piece to claim again.
    uncovered = std::clamp(settings().getInt(kKeyUncovered), 0, puzzle.pieces - 1);
}

void JigsawMainNode::loadBoard() {
    board = add(JigsawBoard::create(puzzle, uncovered),
                asPopup ? Placement{.at = panelSize.center() + scaled(0, -15), .scale = 0.7F * uiScale(), .z = 1}
                        : Placement{.at = panelSize.center() + scaled(50, 40), .scale = uiScale()});
}

void JigsawMainNode::loadOutlets() {
    const float u = uiScale();
    // Stays empty outside the popup, which makes JigsawControls leave out its "Try Later" button.
    Button::Callback onTryLater;
    if (asPopup) {
        onTryLater = [this](Node*) { crossCallBack(); };
        addSprite(this, kImagesMinigameMinigameJigsawPath + "ribbon.png",
                  {.at = Vec2{panelSize.width / 2, background->getBounds().top() - 60 * u}, .scale = u});
    } else {
        loadResourceBarAtRight();
        loadRemainingPieces();
        addButton(this, createButton(kReplaceStoreProductUpdatePath + "btn-info.png"),
                  {.at = Vec2{panelSize.width - 50 * u, 50 * u}, .scale = u}, infoCallBack);
    }
    // The board is placed by its centre, so its x and the lower edge of its bounds give the middle
    // of that edge, which is the controls' origin.
    controls = add(JigsawControls::create([this](Node*) { claimCallBack(); }, onTryLater),
                   {.at = Vec2{board->getPosition().x, board->getBounds().y}, .scale = u, .z = kOutletZ});
    controllClaimButton();
}

void JigsawMainNode::loadRemainingPieces() {
    const float u = uiScale();
    Sprite* line = addSprite(this, kImagesMinigameMinigameJigsawPath + "days.png",
                             {.at = Vec2{board->getPosition().x, board->getBounds().top() + 50 * u}, .opacity = 0});
    line->setScale(u);
    remainingLabel = line->add(createLabel(fmt::format("Remaining {} Pieces", puzzle.pieces - uncovered), 30, false),
                               {.at = middleOf(line)});
}

void JigsawMainNode::loadResourceBarAtRight() {
    const Vec2 corner = Vec2{panelSize.width, panelSize.height} - scaled(60, 30);
    Button* bar = addButton(this, createButton(kImagesResourceBarPath + "health-progress-bar-back.png"),
                            {.at = corner, .scale = uiScale(), .anchor = Vec2{1, 0.5F}}, gemsBuyButtonCallBack);
    const Vec2 rightEnd{bar->getContentSize().width, middleOf(bar).y};
    addSprite(bar, kImagesMinigameMinigameJigsawPath + "health-score-bar.png", {.at = rightEnd});

    // A long amount shrinks between the plus at the bar's left end and the gem.
    constexpr float kGemInset = 28;
    constexpr float kPlusEnd = 32;
    Label* amount = bar->add(JigsawControls::createGlowingLabel({}, "Georgia Bold.ttf", 26),
                             {.at = rightEnd - Vec2{kGemInset, 0}, .anchor = Vec2{1, 0.5F}});
    // A bar 200 wide leaves 200 - 28 - 32 = 140 for the number.
    amount->fitWidth(rightEnd.x - kGemInset - kPlusEnd);
    // The gem shop opens over this panel, so more than a claim can change the amount.
    const auto showAmount = [amount](float) { amount->setText(jigsaw::getStringFromValue(bucks())); };
    showAmount(0);
    // The timer hangs on the label it writes to, so the captured pointer is used only while that
    // label is there.
    amount->scheduleEveryFrame("amount", showAmount);
}

void JigsawMainNode::updateOutlets() {
    // The popup does not create this label.
    if (remainingLabel == nullptr) return;
    remainingLabel->setText(fmt::format("Remaining {} pieces", puzzle.pieces - uncovered));
}

void JigsawMainNode::controllClaimButton() {
    controls->showFreeClaims(freeClaims.count());
    // Before the first claim ever, or with all five in hand, there is nothing to wait for, so no
    // timer starts. The first claim starts the clock, and the call after it gets past this line.
    if (!freeClaims.isAccruing()) return;
    if (freeClaims.count() == 0) controls->showPrice(true);
    schedule(kTickTimer, 1, [this] { updateTimeLabel(); });
    // Shows the time at once instead of a second later.
    updateTimeLabel();
}

void JigsawMainNode::updateTimeLabel() {
    if (FreeClaims::secondsToNext() < 0) {
        // Shown once it is kept. A refused claim is still due at the next tick.
        if (!freeClaims.accrue()) return;
        controls->showPrice(false);
        controls->showFreeClaims(freeClaims.count());
    }
    if (freeClaims.isAccruing()) {
        controls->showTimer(FreeClaims::secondsToNext());
    } else {
        // The fifth claim stops the tick. The next claim starts it again through
        // controllClaimButton.
        controls->hideTimer();
        unschedule(kTickTimer);
    }
}

void JigsawMainNode::claimCallBack() {
    // A piece costs gems only when no free claim is left and the clock is running.
    const bool paid = freeClaims.count() == 0 && freeClaims.isAccruing();
    if (paid && !checkEnoughGem()) {
        openPanel(PanelId::GemShop);
        return;
    }
    // Decided before the commit, which changes both numbers. With 12 pieces, the claim made at 11
    // uncovered completes the picture.
    const bool completes = uncovered + 1 >= puzzle.pieces;
    const bool claimed = saveTogether([&] {
        if (paid && !payForPiece()) return false;
        // The members in memory are put back by hand if the commit is undone, or the panel would
        // run ahead of what is stored.
        whenUndone([this, before = freeClaims, was = uncovered] {
            freeClaims = before;
            uncovered = was;
        });
        freeClaims.recordClaim();
        ++uncovered;
        setUserDefaults();
        // Must come after the count is raised and stored, since queueReward sets it back to 0 for
        // the next puzzle and stores that.
        if (completes) queueReward();
        return true;
    });
    if (!claimed) return;
    playSound("jigsaw-claim.mp3");
    board->uncoverNext();
    updateOutlets();
    // The board still shows the finished puzzle while the members describe the next one, so the
    // panel closes here instead of offering another claim.
    if (completes) return showReward();
    controllClaimButton();
}

bool JigsawMainNode::checkEnoughGem() {
    return bucks() >= jigsaw::kPiecePrice;
}

bool JigsawMainNode::payForPiece() const {
    ResourceEventsManager::getInstance().addEvent(
        "gaeBucksSpend", asPopup ? "ClaimWithGemsPopup" : "ClaimWithGems",
        fmt::format("ClaimNumber {} ObjectCount {}", puzzle.pieces, board->coverIndex()), jigsaw::kPiecePrice);
    return Resources::sharedManager().addResource(ResourceId::Bucks, -jigsaw::kPiecePrice);
}

void JigsawMainNode::setUserDefaults() const {
    settings().setInt(kKeyUncovered, uncovered);
}

void JigsawMainNode::queueReward() {
    // The product is asked for before setClaimNumber replaces the puzzle.
    RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, getProductID());
    // Only the puzzle is put back here, as claimCallBack has already arranged the same for the
    // uncovered count.
    whenUndone([this, before = puzzle] { puzzle = before; });
    uncovered = 0;
    setUserDefaults();
    setClaimNumber();
}

void JigsawMainNode::showReward() {
    openPanel(PanelId::RewardQueue);
    crossCallBack();
}

void JigsawMainNode::setClaimNumber() {
    puzzle = jigsaw::puzzleAfter(puzzle);
    // Only the piece count is stored. setTaskInfo finds the puzzle again from it when the panel
    // next opens.
    settings().setInt(kKeyPieceCount, puzzle.pieces);
}

void JigsawMainNode::onTouchEnded(const Touch& touch) {
    if (!asPopup) return;
    const Rect window = background->getBounds();
    // Only a touch to the left or right of the window closes the popup. One above or below it has
    // no effect.
    if (touch.position.x < window.x || touch.position.x > window.right()) crossCallBack();
}

void JigsawMainNode::crossCallBack() {
    // Cleared on closing, so the next opening is a full panel unless the popup is asked for again.
    gameApp->jigsawPopupMode = false;
    StorePanel::crossCallBack();
}

void JigsawMainNode::gemsBuyButtonCallBack(Node* /*sender*/) {
    audio().playEffect(kImagesMinigameSoundsPath + "resource-tab.mp3");
    openPanel(PanelId::GemShop);
}

void JigsawMainNode::infoCallBack(Node* /*sender*/) {
    playSound("market-cross.mp3");
}

}  // namespace game

/*
 * Keeps an exchange's buttons and countdown in step with its period. Each change goes through
 * showPeriod, which redraws the buttons and rebuilds the countdown. While the countdown is up,
 * update runs every frame and returns to showPeriod when the period has ended.
 */
#include "game/shop/timed_exchange_panel.h"

#include "game/data/rows/table.h"

#include "game/shop/shop_widgets.h"

namespace game {
namespace {

constexpr std::string_view kCountdownTimer = "countdown";
constexpr Color kFreePulse{150, 150, 150};
constexpr Color kCountdownColor{0, 255, 0};

}  // namespace

bool TimedExchangePanel::init(const ExchangeTerms& exchangeTerms) {
    if (!ExchangePanel::init(exchangeTerms)) return false;
    playSound("resource-convert-open.mp3");
    // The period is brought up to date first, so that the buttons do not open on a stale state.
    period.advance();
    showPeriod();
    return true;
}

void TimedExchangePanel::buyCallBack(int offer) {
    playSound("click.mp3");
    ExchangePanel::buyCallBack(offer);
}

void TimedExchangePanel::onExchanged(int offer) {
    // The copy is captured before take changes the period, so an undone exchange gets its offer
    // back.
    whenUndone([this, before = period] { period = before; });
    period.take(offer);
    afterCommit([this] {
        playSound("resource-convert-collect.mp3");
        showPeriod();
    });
}

void TimedExchangePanel::showPeriod() {
    for (Button* button : buyButtons) showBuyButton(button);
    // The old countdown goes first, so that two exchanges in one period do not leave two of them.
    removeResetTimer();
    if (!period.checkIfThisIsTheFirstSell()) addResetTimer();
}

void TimedExchangePanel::showBuyButton(Button* button) {
    const bool open = !period.isTaken(button->getTag());
    setAvailable(button, open);
    // setAvailable greys only the button's own image, so the cost picture needs its own call.
    setGreyed(button->child<Sprite>("costSpr"), !open);
    if (open && offerAt(button->getTag()).isFree()) startPulse(button, kFreePulse);
}

void TimedExchangePanel::addResetTimer() {
    constexpr float kGap = 5;
    refreshLabel = add(createHeadline("Refresh after ", 25), {.scale = uiScale()});
    const Size words = refreshLabel->getContentSize();
    refreshTimerLabel = refreshLabel->add(createHeadline("08 : 00 : 00", 20)->color(kCountdownColor),
                                          {.at = Vec2{words.width + kGap, words.height / 2}, .anchor = Vec2{0, 0.5F}});
    // Headline and clock are centred as a pair: a clock 100 wide plus the gap of 5 moves the
    // headline 52.5 to the left, before scaling.
    const float clockWidth = kGap + refreshTimerLabel->getContentSize().width;
    refreshLabel->setPosition(panelSize.center() + scaled(-clockWidth / 2, 205));
    scheduleEveryFrame(kCountdownTimer, [this](float) { update(); });
}

void TimedExchangePanel::removeResetTimer() {
    unschedule(kCountdownTimer);
    // The clock is a child of the headline and leaves with it, so both pointers are cleared
    // together.
    if (refreshLabel != nullptr) refreshLabel->removeFromParent();
    refreshLabel = refreshTimerLabel = nullptr;
}

void TimedExchangePanel::setFreeClaimTimer(int seconds) {
    refreshTimerLabel->setText(getClockTimeString(seconds));
}

void TimedExchangePanel::update() {
    period.advance();
    if (period.checkIfThisIsTheFirstSell()) {
        // This removes the labels, so the clock must not be written to on this path.
        showPeriod();
    } else {
        setFreeClaimTimer(period.remainingSeconds());
    }
}

}  // namespace game

/*
 * Counts a building's timers down and mirrors them in a bar above it and in a clock and price on
 * an action bar button. One tick a second serves all timers and is unscheduled once none is
 * running. A timer ends either by running out, through `endTimer`, or by payment, through
 * `progressBarInstantCallback`. Both ways clear `running` before the bars are swept, and set
 * `finishedIndex` before the event that reports the end.
 */
#include "game/village/map/timed_building.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/app/time_units.h"
#include "game/data/resources.h"
#include "game/data/rows/table.h"
#include "game/ui/halo.h"
#include "game/ui/store_panel.h"
#include "game/village/game_hud.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

constexpr std::string_view kTick = "timers";
constexpr float kFillSeconds = 0.2F;

std::string priceText(int gems) {
    return "-" + std::to_string(gems);
}

}  // namespace

// With 45 of 60 seconds left this is 25. A timer that has run out holds -1, which would give more
// than 100 without the clamp, and a duration of 0 counts as done instead of dividing by it.
float TimedBuilding::Timer::percentDone() const {
    if (duration <= 0) return 100;
    return std::clamp(100 - 100 * static_cast<float>(remaining) / static_cast<float>(duration), 0.0F, 100.0F);
}

void TimedBuilding::resetHighLightSelf() {
    MapBuilding::resetHighLightSelf();
    // From here on the tick stops refreshing the clock and the price.
    instantShown = false;
}

void TimedBuilding::setTimeProgreesBar(int duration, int startTime, int timerIndex) {
    Timer& timer = timers.at(timerIndex);
    timer.duration = duration;
    // Start 1000, duration 60 and time 1045 leave 15 seconds. The sum is made in `long long`,
    // since two large ints could overflow. A timer that is already over comes out negative and
    // ends on the next tick.
    timer.remaining = saturate(static_cast<long long>(startTime) + duration - GameApp::getTime());
    timer.instantPrice = calculateInstantBucks(timer.remaining);
    timer.running = true;
    if (barsVisible) loadProgressBar(timerIndex);
    schedule(kTick, 1, [this] { updateTimeProgressBar(); });
}

void TimedBuilding::updateTimeProgressBar() {
    for (int i = 0; i < std::ssize(timers); ++i) {
        Timer& timer = timers[i];
        if (!timer.running) continue;
        timer.remaining = saturate(timer.remaining - 1LL);
        if (timer.bar) {
            timer.bar->runAction(act::progressTo(kFillSeconds, timer.percentDone()));
            timer.barText->setText(progressBarTimeString(timer.remaining));
        }
        // Zero still counts as running, so a timer set with 2 seconds left ends on the third tick.
        if (timer.remaining < 0) {
            endTimer(i);
        } else if (instantShown) {
            setInstantValue();
        }
    }
    isProgressBarSchedulRun();
}

void TimedBuilding::endTimer(int timerIndex) {
    // Must come before the sweep, which spares the bars of running timers.
    timers[timerIndex].running = false;
    removeProgressBar();
    finishedIndex = timerIndex;
    callSubFunction(Event::TimerRanOut);
    // The flag is read and cleared in one step. The action bar is closed only if it was showing an
    // instant finish.
    if (!std::exchange(instantShown, false)) return;
    GameHud::resetScoreBar();
    if (type == Type::Nursery) {
        callSubFunction(Event::HighlightAgain);
    } else {
        // Calls the version of `Objects` directly, which passes over the overrides in this class
        // and in `MapBuilding`.
        Objects::resetHighLightSelf();
    }
}

void TimedBuilding::isProgressBarSchedulRun() {
    if (std::ranges::any_of(timers, &Timer::running)) return;
    callSubFunction(Event::NoTimerLeft);
    unschedule(kTick);
}

void TimedBuilding::loadProgressBar(int timerIndex) {
    // This sweeps up the bars of stopped timers only, so this timer's own old bar is removed
    // separately below.
    removeProgressBar();
    Timer& timer = timers[timerIndex];
    removeChild(timer.barBack.get());
    Sprite* back = addSprite(this, kReplaceStorePath + "upgrade-progress-bar-back.png",
                             {.at = Vec2{footprint.size.width * grid().getTileSize().width / 2, 256}, .z = 13});
    timer.barBack = back;
    timer.barText = back->add(
        StorePanel::createLabel(progressBarTimeString(timer.remaining), 30)->box({back->getContentSize().width, 50}),
        {.at = Vec2{middleOf(back).x, 50}, .color = kWhite});
    timer.bar = back->add(ProgressBar::create(kReplaceStorePath + "upgrade-progress-bar-over.png"),
                          {.at = middleOf(back), .z = 12});
    timer.bar->setPercent(timer.percentDone());
}

void TimedBuilding::removeProgressBar() {
    for (const Timer& timer : timers) {
        if (!timer.running) removeChild(timer.barBack.get());
    }
}

void TimedBuilding::populateProgressButton(int buttonIndex, int timerIndex) {
    Button* button = ZEKUMenu::sharedManager()->getButtonAtIndex(buttonIndex);
    const Size size = button->getContentSize();
    Timer& timer = timers.at(timerIndex);
    addSprite(button, resourceIcon(ResourceId::Bucks), {.at = Vec2{25, size.height / 2}, .scale = 0.8F});
    timer.priceLabel =
        button->add(StorePanel::createLabel(priceText(timer.instantPrice), 28)->box(size)->align(Align::Left),
                    {.at = size.center() + Vec2{50, 0}});
    timer.clockLabel = button->add(withHalo(StorePanel::createLabel(clockTimeString(timer.remaining), 20))->box(size),
                                   {.at = size.center() + Vec2{0, 40}});
    ZEKUMenu::setButtonName(button, "INSTANT");
    // Lets the tick keep the new labels up to date through `setInstantValue`.
    instantShown = true;
}

void TimedBuilding::setInstantValue() {
    for (Timer& timer : timers) {
        if (!timer.running) continue;
        // The shown price changes only on a full hour, for example at 7200 and 3600 seconds left,
        // and holds in between.
        if (timer.remaining % kSecondsPerHour == 0) timer.instantPrice = calculateInstantBucks(timer.remaining);
        if (timer.clockLabel) timer.clockLabel->setText(clockTimeString(timer.remaining));
        if (timer.priceLabel) timer.priceLabel->setText(priceText(timer.instantPrice));
    }
}

void TimedBuilding::progressBarInstantCallback(int timerIndex) {
    Timer& timer = timers.at(timerIndex);
    // Worked out for the seconds left right now, not for the last full hour.
    timer.instantPrice = calculateInstantBucks(timer.remaining);
    if (Resources::sharedManager().amountOfResource(ResourceId::Bucks) < timer.instantPrice) return;
    const bool paid = saveTogether([&] {
        return Resources::sharedManager().addResource(ResourceId::Bucks, -timer.instantPrice) &&
               storeFinishedAtOnce(timerIndex);
    });
    GameHud::resetScoreBar();
    if (!paid) return;
    // With the timer stopped, the tick passes it over, so `endTimer` does not report the same end
    // a second time.
    timer.remaining = -1;
    timer.running = false;

    if (!timer.bar) return progressBarFinish(timerIndex);
    // A tick may have just started moving the bar to an earlier percentage, which would compete
    // with the fill to 100.
    timer.bar->stopAllActions();
    timer.bar->runAction(act::progressTo(kFillSeconds, 100));
    // Another timer may end meanwhile, so the finish carries its own index.
    runAfter(kFillSeconds, [this, timerIndex] { progressBarFinish(timerIndex); });
}

void TimedBuilding::progressBarFinish(int timerIndex) {
    removeProgressBar();
    // If no other timer runs, `NoTimerLeft` goes out before the finish event. When a timer runs
    // out by itself, `TimerRanOut` comes first.
    isProgressBarSchedulRun();
    finishedIndex = timerIndex;
    callSubFunction(type == Type::Nursery ? Event::HatchedAtOnce : Event::FinishedAtOnce);
}

}  // namespace game

/*
 * Runs the check-in calendar: it lays out a cell for each reward in the file, lets the player
 * claim the days that are due in order, and counts down to the next one. The progress lives in
 * daily_calendar, and this panel reads it again whenever it needs it. A claim goes from the
 * check-in button through the popup to checkInPanelClaimBtnAction, which saves the step and the
 * reward together before anything on screen changes. offerNextDay then decides between a pulsing
 * button and a countdown.
 */
#include "game/events/daily_bonus_panel.h"

#include "engine/base/log.h"
#include "game/app/time_units.h"
#include "game/data/product_data.h"
#include "game/data/random_species.h"
#include "game/data/resources.h"
#include "game/events/check_in_popup.h"
#include "game/events/daily_bonus.h"
#include "game/events/daily_calendar.h"
#include "game/ui/button_state.h"
#include "game/village/game_hud.h"
#include "services/services.h"

namespace game {
namespace {

constexpr int kCellsPerRow = 7;
/// Under the close button, so that the player may leave while a creature is being shown.
constexpr int kPopupZ = 1;
constexpr int kAnalyticsDispatchSeconds = 2;
constexpr std::string_view kCountdownTimer = "countdown";

/// 0 when the catalogue has no such species.
int getRewardProductIdForStar(int star) {
    return randomSpeciesOfStar(star);
}

}  // namespace

DailyBonusPanel* DailyBonusPanel::create() {
    return build<DailyBonusPanel>();
}

bool DailyBonusPanel::isDailyBonusAvailable() {
    const StoredCountdown countdown = daily_calendar::countdown();
    // The comparison is strict: with 100 seconds left, a day is not yet due 100 seconds after the
    // update, but is after 101.
    return countdown.secondsLeft() < countdown.secondsSinceUpdate();
}

bool DailyBonusPanel::init() {
    if (!initWithTouch()) return false;
    loadFullScreen("Daily Bonus", kReplaceStoreDailyBonusPath + "bg-daily-bonus.png");

    entries = DailyBonusData::loadBonusDataFromJSON();
    // The calendar is brought up to date before the cells are built, since they read the current
    // and collected days. The bar comes after the cells because it takes the place behind the last
    // one, and offerNextDay needs the bar's label and button.
    daily_calendar::setVariablesForUpdate();
    initBonuses();
    loadCheckInBar();
    offerNextDay();
    return true;
}

void DailyBonusPanel::initBonuses() {
    for (const DailyBonusData& entry : entries) {
        const int index = static_cast<int>(cells.size());
        DailyBonus* cell = add(DailyBonus::create(entry), {.at = cellPosition(index), .scale = uiScale()});
        checkBonusAvailabity(cell, index + 1);
        // This must follow the availability check: a claimed day is normally also due, and being
        // marked as collected puts out the glow that was just started.
        checkIfBonusCollected(cell, index + 1);
        cells.push_back(cell);
    }
}

Vec2 DailyBonusPanel::cellPosition(int index) const {
    const float s = uiScale();
    // With a scale of 1 and a panel of 1000 by 700, columnStep is 100 and sixth is 100. Index 0
    // then lies at (150, 500), and index 8, in row 1 and column 1, at (250, 385).
    const float columnStep = (panelSize.width - 200 * s) / 8;
    const float sixth = (panelSize.height - 100 * s) / 6;
    const int row = index / kCellsPerRow;
    const int column = index % kCellsPerRow;
    return {50 * s + columnStep * static_cast<float>(column + 1),
            5 * sixth - (sixth + 15 * s) * static_cast<float>(row)};
}

void DailyBonusPanel::checkBonusAvailabity(DailyBonus* cell, int day) {
    if (daily_calendar::currentDay() >= day) cell->makeItAvailable();
}

void DailyBonusPanel::checkIfBonusCollected(DailyBonus* cell, int day) {
    if (daily_calendar::collectedDay() >= day) cell->markItAsCollected();
}

void DailyBonusPanel::loadCheckInBar() {
    // With thirty cells the bar gets index 30, which is row 4, column 2, just right of the last
    // two days.
    Sprite* bar = addSprite(this, kReplaceStoreDailyBonusPath + "daily-bonus-black-bar.png",
                            {.at = cellPosition(static_cast<int>(cells.size())), .scale = uiScale(), .anchor = Vec2{}});
    const float y = middleOf(bar).y;
    const float margin = 10 * uiScale();
    progressLabel = bar->add(createHeadline({}, 20), {.at = Vec2{margin, y}, .anchor = Vec2{0, 0.5F}});
    checkInButton = addButton(bar, CheckInPopup::createGreenButton("Check In", 20),
                              {.at = Vec2{bar->getContentSize().width - margin, y}, .anchor = Vec2{1, 0.5F}},
                              [this](Node*) { checkInBtnAction(); });
}

void DailyBonusPanel::offerNextDay() {
    const int collected = daily_calendar::collectedDay();
    const int current = daily_calendar::currentDay();
    progressLabel->setText(fmt::format("Progress {}/{}", collected, daily_calendar::kDays));

    DailyBonus* next = nextCell();
    // When the collected day is ahead of the current one, as after a clock was set back, neither
    // branch below applies: the button stays unusable and no countdown is shown.
    const bool claimable = next != nullptr && collected < current;
    setButtonUsable(checkInButton, claimable);
    // Ends what an earlier call left running on the button and restores its colour, before a new
    // pulse may begin.
    checkInButton->stopAllActions();
    checkInButton->setColor(kWhite);
    if (claimable) {
        pulseButton(checkInButton);
    } else if (next != nullptr && collected == current) {
        addDailyBonusTimer(next);
    }
}

DailyBonus* DailyBonusPanel::nextCell() const {
    // Days count from 1 and cells from 0, so the number of claimed days is the index of the next:
    // after day 3, cells[3] is day 4. A reward file with too few days yields null here.
    const int index = daily_calendar::collectedDay();
    return index < std::ssize(cells) ? cells[index] : nullptr;
}

void DailyBonusPanel::addDailyBonusTimer(DailyBonus* cell) {
    timerLabel = cell->showCountdown(createHeadline("00 : 00 : 00", 20));
    scheduleEveryFrame(kCountdownTimer, [this](float) { updateTimerLabel(); });
}

void DailyBonusPanel::updateTimerLabel() {
    const int left = daily_calendar::countdown().tick([this] { removeDailyBonusTimer(); });
    // Once the time is up, the callback may already have removed the label, so it must not be
    // written to.
    if (left < 1) return;
    // 3725 seconds read as 01 : 02 : 05.
    timerLabel->setText(fmt::format("{:02} : {:02} : {:02}", left / kSecondsPerHour,
                                    left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute));
}

void DailyBonusPanel::removeDailyBonusTimer() {
    daily_calendar::startNextDay();
    // Within the commit of the countdown that ran out, and shown once that is kept. A refused one is tried again by the
    // next frame.
    afterCommit([this] {
        unschedule(kCountdownTimer);
        timerLabel->removeFromParent();
        if (DailyBonus* cell = nextCell()) cell->makeItAvailable();
        // The current day has now moved past the collected one, so this turns the countdown into a
        // usable button.
        offerNextDay();
    });
}

void DailyBonusPanel::checkInBtnAction() {
    playSound("click.mp3");
    // A cell exists for each entry, so a cell that is not null also proves that entries[day - 1]
    // is in range in addCheckInPanel and payReward.
    if (nextCell() != nullptr) addCheckInPanel(daily_calendar::collectedDay() + 1);
}

void DailyBonusPanel::addCheckInPanel(int day) {
    popup = add(CheckInPopup::create(entries[day - 1], [this] { checkInPanelClaimBtnAction(); }), {.z = kPopupZ});
}

void DailyBonusPanel::checkInPanelClaimBtnAction() {
    // The day and the cell are taken before the commit, because collectNextDay moves both on to
    // the following day.
    const int day = daily_calendar::collectedDay() + 1;
    DailyBonus* cell = nextCell();
    if (cell == nullptr || daily_calendar::currentDay() < day) return;

    const bool lastDay = day >= daily_calendar::kDays;
    int productId = 0;
    const bool claimed = saveTogether([&] {
        daily_calendar::collectNextDay();
        // Returning false gives up the whole commit, so a day is not used up when its reward could
        // not be paid.
        if (!payReward(day, productId)) return false;
        if (lastDay) daily_calendar::startOver();
        return true;
    });
    if (!claimed) return;
    cell->markItAsCollected();
    // The day is passed along because collectedDay has moved on by now, and reads 0 after the last
    // day.
    reportClaim(day);
    if (productId != 0) {
        popup->showCreature(productId);
    } else {
        popup->leave();
    }
    if (!lastDay) {
        offerNextDay();
        return;
    }
    // The calendar was emptied in the commit, so a new panel is opened to build its cells afresh
    // instead of resetting these.
    removeFromParent();
    openPanel(PanelId::DailyBonus);
}

void DailyBonusPanel::reportClaim(int day) const {
    services::Analytics& analytics = gameApp->services().analytics;
    analytics.logEvent("Auto Battle", "Daily Bonus Collected", "Day: " + std::to_string(day), 1);
    analytics.logScreen("Auto Battle");
    analytics.dispatchPeriodically(kAnalyticsDispatchSeconds);
}

bool DailyBonusPanel::payReward(int day, int& productId) const {
    // The creature is saved at once and does not wait in the reward queue, since the calendar shows it itself.
    const DailyBonusData& reward = entries[day - 1];
    if (reward.isResource()) {
        if (!Resources::sharedManager().addResource(reward.resource(), reward.quantity)) return false;
        Resources::addResourceEvent("DailyBonus", "Progress : " + std::to_string(day), reward.resource(),
                                    reward.quantity);
    }
    productId = reward.isCreature() ? getRewardProductIdForStar(reward.stars()) : 0;
    // Resources, unknown types and a star count without a species all end here with 0. The claim
    // still succeeds, and the popup simply leaves.
    if (productId < 1) {
        productId = 0;
        return true;
    }
    return ProductData::createProductInDatabase(productId, false) != nullptr;
}

}  // namespace game

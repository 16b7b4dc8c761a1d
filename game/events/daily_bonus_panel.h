#pragma once

#include <vector>

#include "game/events/daily_bonus_data.h"
#include "game/ui/store_panel.h"

namespace game {

class CheckInPopup;
class DailyBonus;

/// The thirty-day check-in calendar. It offers only the days that the reward file has.
class DailyBonusPanel : public StorePanel {
public:
    static DailyBonusPanel* create();
    /// Whether a day has fallen due since the calendar was last open. Days that were left waiting then do not count.
    static bool isDailyBonusAvailable();

    bool init();

private:
    void initBonuses();
    /// The lower-left corner of a place on the calendar, counted from 0.
    [[nodiscard]] Vec2 cellPosition(int index) const;
    static void checkBonusAvailabity(DailyBonus* cell, int day);
    static void checkIfBonusCollected(DailyBonus* cell, int day);
    void loadCheckInBar();
    /// Shows the progress, and either invites the next claim or counts down to it.
    void offerNextDay();
    /// The cell of the first day not yet claimed, or null.
    [[nodiscard]] DailyBonus* nextCell() const;

    void addDailyBonusTimer(DailyBonus* cell);
    void updateTimerLabel();
    void removeDailyBonusTimer();

    void checkInBtnAction();
    void addCheckInPanel(int day);
    void checkInPanelClaimBtnAction();
    void reportClaim(int day) const;
    /// Within the claim's commit. `productId` is the creature granted, or 0.
    bool payReward(int day, int& productId) const;

    std::vector<DailyBonusData> entries;
    std::vector<DailyBonus*> cells;
    Label* progressLabel = nullptr;
    Button* checkInButton = nullptr;
    Weak<CheckInPopup> popup;
    Weak<Label> timerLabel;
};

}  // namespace game

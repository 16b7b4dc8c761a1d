#pragma once

#include <array>

#include "engine/text/label.h"
#include "engine/widgets/progress_bar.h"
#include "game/village/map/map_building.h"

namespace game {

/// A building with countdowns, each of which can show a progress bar and be finished at once for gems.
class TimedBuilding : public MapBuilding {
public:
    void resetHighLightSelf() override;

protected:
    struct Timer {
        [[nodiscard]] float percentDone() const;

        int duration = 0;
        /// Below 0 once it has run out.
        int remaining = 0;
        int instantPrice = 0;
        bool running = false;
        /// These two are on a button of the action bar, and go with it.
        Weak<Label> priceLabel;
        Weak<Label> clockLabel;
        Weak<Sprite> barBack;
        Weak<Label> barText;
        Weak<ProgressBar> bar;
    };

    void setTimeProgreesBar(int duration, int startTime, int timerIndex);
    /// Makes that button of the shown action bar the timer's instant finish.
    void populateProgressButton(int buttonIndex, int timerIndex);
    /// Pays and stores the finish in one commit; does nothing when the player has too few gems or the commit is
    /// refused.
    void progressBarInstantCallback(int timerIndex);
    /// Within the payment's commit, stores that the timer's work is done. False when that could not be written.
    [[nodiscard]] virtual bool storeFinishedAtOnce(int /*timerIndex*/) { return true; }

    std::array<Timer, 5> timers;
    bool barsVisible = false;
    /// The timer that the event being sent is about.
    int finishedIndex = 0;

private:
    void updateTimeProgressBar();
    void endTimer(int timerIndex);
    void isProgressBarSchedulRun();
    void loadProgressBar(int timerIndex);
    void removeProgressBar();
    void setInstantValue();
    void progressBarFinish(int timerIndex);

    bool instantShown = false;
};

}  // namespace game

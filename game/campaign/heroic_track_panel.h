#pragma once

#include <string>
#include <string_view>

#include "game/ui/store_panel.h"

namespace game {

/// The Heroic Track's screen: today's boss, the damage done to it so far, and the fights and the time that are left.
/// The day turns over only here, so an absence of any length counts as two days at most.
class HeroicTrackPanel : public StorePanel {
public:
    static HeroicTrackPanel* create();
    /// Opens the panel, or says when it unlocks.
    static void loadHeroicTrackPanel();
    static constexpr int heroicTrackUnlockLevel() { return 10; }
    static bool isHeroicTrackUnlocked();
    static void checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    /// A fight that leaves the boss standing pays a small prize, drawn anew at each call.
    static std::string getResourcesRewardAmount(bool eliminated);

    bool init();

private:
    void addFightButton();
    void addResetTimerLabel();
    void addBattleLeftCountLabel();
    void addDamageLabel();
    /// Returns the value's label.
    Label* addCaptionedValue(std::string_view caption, std::string_view value, float y);

    /// Brings the whole screen in line with the stored track.
    void loadOpponent();
    void addOpponentProduct(int productId, bool eliminated);
    void removeOpponentProduct();
    void resetFightButton();
    void resetDailyFightCount();
    void resetDamageLabel();

    void setVariablesForUpdate();
    void update();
    /// Shows a new day's opponent once the commit of the countdown that brought the day is kept.
    void resetOpponentZozo();
    /// The countdown has run out: a full day from now, with a new opponent.
    void resetTimer();
    void fightBtnCallBack();

    Button* fightButton = nullptr;
    Label* timerValue = nullptr;
    Label* battlesValue = nullptr;
    Label* damageValue = nullptr;
    Weak<Node> opponentNode;
    Weak<Label> eliminatedStamp;
};

}  // namespace game

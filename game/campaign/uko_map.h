#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace game {

class HubScoreBar;

/// An entry of the hub's mode strip.
struct BttleDetails {
    std::string bannerPicture;
    std::string iconPicture;
    std::string title;
    std::string caption;
    int unlockBattleId = 0;
    bool unlocked = false;
    FightMode tag = FightMode::Campaign;
};

/// The campaign hub: the current stage with its endless fight, the idle reward, and the ways to the battle map and
/// the other modes. It is not a panel; while it is open it is `GameApp::campaignMap` and the village is hidden.
class UKOMap : public Node {
public:
    static UKOMap* create();
    /// The panels' hook: the stage's fight stops while any of them is open, and starts anew after the last.
    static void setUKOMapVisible(bool visible);
    /// True when no panel is open.
    static bool checkGameHudChild();

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;

    void removeUKOMapFight();
    void reloadUKOMapFight();
    /// Shows the stage of the current battle.
    void updateMainMenu();
    void updateScoreBar();
    /// Puts the tutorial hand on the button that the current goal leads to.
    void GoalChecker();

    [[nodiscard]] const HubScoreBar* getScoreBar() const { return scoreBar; }

private:
    enum class MainButton { NextBattle = 1, LevelUp = 3, Summon = 4 };

    void loadFrame();
    void loadAutoRewardPanel();
    void loadMapFight();
    void loadMainMenu();
    Button* addMainButton(MainButton which, std::string_view picture, float x, float scale);
    void setTouchEnable();
    void loadScoreBar();
    [[nodiscard]] Vec2 stageCenter() const;

    static void mainMenuCallBack(Node* sender);
    void crossCallBack();

    // The other modes.

    void loadAvailableFightView();
    [[nodiscard]] static BttleDetails loadBttleDetails(FightMode mode);
    static void buttonClicked(Node* sender);
    static void showUnlockPopup();

    Size windowSize;
    Sprite* stagePicture = nullptr;
    HubScoreBar* scoreBar = nullptr;
};

}  // namespace game

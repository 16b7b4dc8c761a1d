#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "game/ui/alert_view.h"
#include "game/ui/zeku_menu.h"
#include "game/village/building.h"

namespace game {

class ObjectPlacer;
class ScrollableButton;

/// The village: the scrolling content of the game's one scene, whose buildings are the main menu.
class GameNode : public Node, public ScrollViewDelegate, public AlertViewDelegate, public ButtonCallBackDelegate {
public:
    /// Builds the one scene: a backdrop, the village in its scroll view, and the HUD above both.
    static Node* createScene();
    static GameNode* create();
    /// Hides the village while the campaign hub covers it, and shows it again.
    static void startCulling(bool hide);

    bool init();

    [[nodiscard]] ScrollableButton* getButtonForTag(Building building) const;
    /// Refreshes the red dots on the buildings that have something for the player.
    void checkAvailability();
    /// Puts the tutorial hand on the building that the current goal leads to.
    void showArrow();
    void removeArrowFromAll();

    /// Scrolls a point of the village to the middle of the window. A short way is skipped unless forced, and negative
    /// seconds follow the distance.
    void setFocusOnPoint(Vec2 point, float seconds = 0.1F, bool force = false);
    void setFocusOnPoint(Vec2 point, bool force);
    void setScaleWithAnimation(float scale, float seconds);
    void stopScrolling();
    void startScrolling();

    /// Lets the village hear touches and the Back key. The main menu needs neither, so start-up leaves it off.
    void setTouchEnable();
    /// Starts placing what `GameApp::pendingPlacementIds` names.
    void createTileSprite();
    /// Starts placing the pending egg into that nursery.
    void createProductEgg(int nurseryIndex);
    /// Buys what is being placed, where it stands.
    void setMove();
    void menuCallBack(Node* sender) override;
    /// Three buttons on the HUD with which a developer tries placing out.
    static void loadCreateButton();
    void setupIslands();
    void loadAutoRewardButton();

    bool developerMode = false;

private:
    void setUpBackground();
    void loadMainMenu();
    static void mainMenuCallBack(Node* sender);
    static void setRedMarkForAvailables(Node* building);
    static void removeRedMarkFromUnavailables(Node* building);
    void markAvailable(Building building, bool available) const;
    static void addArrow(Node* building);

    void attachGrid();
    static void createCallBack(Node* sender);

    void checkDeveloperName();
    void loadDeveloperMode();
    void onKeyReleased(Key key);

    Size windowSize;
    ObjectPlacer* placer = nullptr;
    Weak<ScrollView> scrollView;
    Weak<AlertView> exitDialog;
    std::vector<ScrollableButton*> buildings;
};

/// The running game's village.
[[nodiscard]] GameNode* village();

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/ui/alert_view.h"
#include "game/ui/zeku_menu.h"
#include "game/village/map/footprint.h"
#include "game/village/objects.h"

namespace game {

class FootprintMarks;

/// What habitats and nurseries share: a footprint on the grid, a tap that selects them and brings up their action
/// bar, and a move to another free place.
class MapBuilding : public Objects, public ButtonCallBackDelegate, public AlertViewDelegate {
public:
    [[nodiscard]] const Footprint& getFootprint() const { return footprint; }

    void highLightSelf();
    virtual void resetHighLightSelf();
    /// Scrolls the village to the building.
    void setFocus(float seconds = 0.2F, bool force = true) const;
    void showArrowSprite();
    void removeArrowSprite();
    void makeGreenSprite() const;

protected:
    /// Stands the building, whose pictures are already added, where its row says.
    void settle();
    void callSubFunction(Event event) override;
    void menuCallBack(Node* sender) override;

    // What a kind of building supplies.

    [[nodiscard]] virtual Footprint storedFootprint() const = 0;
    virtual void storeAnchor(int tileX, int tileY) = 0;
    /// Whether a first tap on it, in a mode other than the normal one and moving, is meant for it alone.
    virtual bool claimsTouch() = 0;
    /// A touch that it took has ended without becoming a drag.
    virtual void tapped() = 0;
    virtual void loadMenu() = 0;
    virtual void updateObjectInformation() = 0;
    virtual void activeProductCallBack(int slot) = 0;

    // The action bar and the labels.

    /// Selects the building and shows the bar of the present mode. Its slots run from the highest down to 0.
    void showMenu(std::string_view slotAction, int slots, const std::string& frame);
    static Sprite* loadZEKUMenuCenterImage(int buttonIndex, const std::string& picture);
    static void loadZEKUMenuUpperText(int buttonIndex, const std::string& text);
    void setInformation(const std::string& name, const std::string& level, const std::string& overhead) const;

    void pulse() const;
    void stopPulse() const;
    virtual void setMoveComponent();

    Footprint footprint;
    std::string picturePath;
    /// The first is the one that takes touches. A hidden building has none.
    std::vector<Sprite*> layers;

private:
    void setObjectPosition();
    void makeRed() const;
    void makeGreen() const;
    void setObjectGreen() const;
    void setObjectRed() const;
    void setLayerOpacity(int opacity) const;

    void loadInformationLayer();
    void removeInformationLayer();
    void loadSelfInformationLayer();
    void showMessage(std::string_view text) const;

    void setTouchEnable();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    [[nodiscard]] bool isHitBy(const Touch& touch) const;
    [[nodiscard]] bool isTiledTouched(Vec2 tile) const { return footprint.covers(tile); }
    void resetTapCount() { tapCount = 0; }

    [[nodiscard]] bool isCongugateMovePossbile(Vec2 origin) const;
    void setGreenMoveComponent(Vec2 origin);
    void setRedMoveCompnnent(Vec2 origin);
    void finishDrag();
    void setMove();
    void resetMove();

    bool moving = false;
    /// `kNoTile` while the building is held over ground that is not free.
    Vec2 lastValidAnchor = kNoTile;
    /// Where a tap sends it back to from there.
    Vec2 savedAnchor;
    Weak<FootprintMarks> marks;
    bool dragAllowed = false;
    bool moved = false;
    /// Touches begun within the last moment: at a touch's end, 0 means a long one and 1 a tap.
    int tapCount = 0;

    Weak<Node> informationLayer;
    Node* selfInformationLayer = nullptr;
    Weak<Node> arrow;
};

}  // namespace game

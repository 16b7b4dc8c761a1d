#pragma once

#include <string>
#include <string_view>

#include "engine/scene/color_layer.h"
#include "engine/text/label.h"
#include "engine/widgets/menu.h"
#include "game/app/constants.h"
#include "game/app/game_app.h"
#include "game/ui/layout.h"

namespace game {

struct DBMyProduct;
struct DBProductInfo;
struct ProductData;

/// The base of every screen and pop-up: a window-sized node on the HUD that removes itself when it closes.
///
/// It also carries the factories from which the whole interface is put together, panels or not.
class StorePanel : public Node {
public:
    /// A HUD child whose name contains this counts as an open panel, and keeps the hub's fight display down.
    static constexpr std::string_view kOpenMarker = "gHudAddedPanel-";
    static constexpr int kDeepDim = 204;
    /// How far most screens lower their title, in layout points.
    static constexpr float kTitleDrop = 15;

    /// Prepares a panel that lets touches through.
    bool init();
    /// Prepares a modal panel.
    bool initWithTouch();
    void setTouchEnable();
    void removeFromParentAndCleanup(bool cleanup) override;
    /// Renames the panel so that it no longer counts as open.
    void resetName(std::string_view name);
    void crossCallBack(Node* sender = nullptr);

    // Buttons and labels. None is placed or scaled yet; labels start black and centred.

    static Button* createButton(std::string_view picture);
    static Button* createButton(std::string_view normal, std::string_view pressed);
    /// The caption is named "lblTitle".
    static Button* createButtonWithTitle(std::string_view picture, std::string_view title, float size);
    static Button* createButtonWithTitle(std::string_view normal, std::string_view pressed, std::string_view title,
                                         float size);
    /// The caption is named "lblLowerText". The two shorter forms always draw it white at size 24.
    static Label* addButtonLowerText(Node* button, std::string_view text, float size, Vec2 at, Color color);
    static Label* addButtonLowerText(Node* button, std::string_view text, float size, Vec2 at);
    static Label* addButtonLowerText(Node* button, std::string_view text, float size);
    static Label* createLabel(std::string_view text, std::string_view font, float size);
    static Label* createLabel(std::string_view text, float size, bool bold = true);
    /// The game's headline style: the display font, white with a black outline.
    static Label* createHeadline(std::string_view text, float size, float outline = 3);
    static Label* addLabelShadow(Label* label);

    // Pictures.

    /// Starts an endless dark pulse.
    static void highlightSprite(Node* sprite);
    /// Starts the gentler pulse of a button that gives something away.
    static void pulseButton(Node* button);
    /// Shows one window of a picture; `corner` is its top-left corner in fractions of the picture.
    static Sprite* cropImage(std::string_view picture, Vec2 corner, Size window, bool scaleToWidth);
    static void addShader(Sprite* sprite, std::string_view name = "grey");
    static void resetShader(Sprite* sprite);

    // Texts.

    /// 19999 reads "19 K".
    static std::string getStringFromValue(long long value);
    /// 3725 reads "01:02:05".
    static std::string getClockTimeString(int seconds);
    /// The seconds of a duration such as "1d 2h 3m 4s".
    static int getTotalTime(std::string_view duration);

    // Creature cards, with their origin at the lower left. `unscaled` leaves the UI scale to the caller.

    static Node* loadProductStar(int count, float starWidth, float gap);
    static Node* loadProductStar(const DBProductInfo& info, float starWidth);
    static Node* loadProductTier(const DBProductInfo& info, const DBMyProduct& owned, float pipWidth);
    /// Children: the ScrollableButton "btnProductInfo", "imgIconSpr", "starNode", and, hidden, "selShadeSpr" and
    /// "selMarkSpr".
    static Node* loadProductInfo(const DBProductInfo& info, bool unscaled);
    /// The same for an owned creature, with its level; the icon is named "Icon".
    static Node* loadProductInfo(const ProductData& creature, bool unscaled);
    /// Draws the card's creature that share of the card's width, so that it is scaled as the card is.
    static void setCreatureShare(Node* card, float share);
    /// The idling creature over the invisible Button "btnProductInfo" of the menu "btnMenu".
    static Node* loadProductIdealAnimSeq(const ProductData& creature);

    // Resources.

    /// A chip centred on its icon "imgResource", with the amount "lblResource" to the right.
    static Node* loadResourceData(AnyResourceId resource, int amount, bool unscaled);
    /// Null unless the text is one pair such as "1,500".
    static Node* loadResourceData(std::string_view pair, bool unscaled);
    /// A bar centred on its frame, the Button "btnResource" of the menu "menuResource", with "lblResourceAmount".
    static Node* loadResourceScorBar(AnyResourceId resource, int amount);
    /// A bar that stays equal to the wallet.
    static Node* loadResourceScorBar(AnyResourceId resource);

protected:
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}

    void loadBackgroundColor(int opacity = 127);
    void loadBackground();
    void loadBackground(std::string_view picture);
    void loadSmallBackground(std::string_view picture);
    void loadTopBar();
    void loadTopBar(std::string_view picture);
    /// Takes its measurements from the top bar.
    void loadBottomBar();
    void loadTitle(std::string_view title, float drop = 0);
    /// The standard screen: a picture over the whole window, top bar, close button and lowered title.
    void loadFullScreen(std::string_view title, std::string_view picture);
    /// The standard pop-up over a deep dim: small window, title band and close button. Given the room it has, in
    /// layout points, a wider window is drawn narrower, with its band.
    void loadPopupWindow(std::string_view title, float titleDrop = 0, float room = 0);
    void loadCrossButton();
    void loadCrossButton(std::string_view picture);

    // The standard horizontal list of cards.
    [[nodiscard]] Size getTableViewContentSize() const;
    [[nodiscard]] Vec2 getTableViewPosition() const;
    [[nodiscard]] static Size cellSizeForTable();

    GameApp* gameApp = nullptr;
    Size panelSize;
    Weak<Sprite> background;
    Weak<Sprite> topBar;
    Weak<Sprite> bottomBar;
    Weak<Label> titleLabel;
    Weak<Button> crossButton;
    Weak<ColorLayer> dimLayer;
};

}  // namespace game

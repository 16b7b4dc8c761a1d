#pragma once

#include <string_view>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/app/prelude.h"

namespace game {

struct ProductData;

/// The info card of the detail panel: a creature's name, tier, price and stats, and the buttons that act on it. It
/// only draws; the panel gives the buttons their handlers. Its origin is the middle of the card's left side.
class CreatureSheet : public Node {
public:
    static CreatureSheet* create(const ProductData& creature);

    bool init(const ProductData& creature);
    /// Shows the creature as it is now, ending any count-up.
    void show(const ProductData& creature);
    /// Each counts a stat up to its value, from what it was before the last level-up.
    void showPowerUpdateCount(const ProductData& creature) const;
    void showHealthUpdateCount(const ProductData& creature) const;
    void showAttackUpdateCount(const ProductData& creature) const;
    void showDefenseUpdateCount(const ProductData& creature) const;
    void showSpeedUpdateCount(const ProductData& creature) const;

    /// Makes a label throb twice, shading it each time.
    static void pulse(Label* label, Color shade);
    /// Ends a label's pulse or count, and gives it a text.
    static void settle(Label* label, std::string_view text);

    Button* levelUpButton = nullptr;
    Button* evolveButton = nullptr;
    Button* infoButton = nullptr;
    Button* sellButton = nullptr;

private:
    /// A place `x` layout points from the origin and `down` below the sheet's reference line.
    [[nodiscard]] Vec2 spot(float x, float down) const;
    /// The same, measured from the card's centre line.
    [[nodiscard]] Vec2 centredSpot(float x, float down) const;

    void loadIdentity(const ProductData& creature);
    void loadFact(std::string_view caption, std::string_view value, float down);
    void loadLevelUpControls();
    void loadPowerInfo();
    void loadStatRow();
    [[nodiscard]] static Node* loadFighterInfo(std::string_view icon, std::string_view name);
    void addSellButton();
    void setUpdatePrice(std::string_view price);

    Sprite* infoBackground = nullptr;
    Node* tierNode = nullptr;
    Node* maxLevelGroup = nullptr;
    Node* levelUpGroup = nullptr;
    Label* coinPriceLabel = nullptr;
    Label* foodPriceLabel = nullptr;
    Label* powerLabel = nullptr;
    Label* healthLabel = nullptr;
    Label* attackLabel = nullptr;
    Label* defenceLabel = nullptr;
    Label* speedLabel = nullptr;
};

}  // namespace game

#pragma once

#include "engine/text/label.h"
#include "game/app/prelude.h"

namespace game {

struct ProductData;

/// One of the fight simulator's twelve places, showing a fighter's icon, level and hit points.
class SingleSlot : public Node {
public:
    static constexpr int kOwnSide = 1;
    static constexpr int kOpponentSide = 2;

    /// The slot places itself, by its side and its index from 0 to 5.
    static SingleSlot* create(int side, int index);

    bool init(int side, int index);
    void addProduct(const ProductData& creature);
    void removeProduct();

    [[nodiscard]] bool shows(int myFighterId) const { return shownProductId != 0 && shownFighterId == myFighterId; }

private:
    [[nodiscard]] Vec2 cornerInWindow() const;

    int slotSide = kOwnSide;
    int slotIndex = 0;
    int shownProductId = 0;
    int shownFighterId = 0;
    int shownLevel = 1;
    Weak<Node> iconSprite;
    Weak<Label> levelLabel;
    Weak<Label> hpLabel;
};

}  // namespace game

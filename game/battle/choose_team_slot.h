#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace game {

struct ProductData;

/// One place in the row of `ChooseTeam`. It shows its creature and saves that creature's joining and leaving.
class ChooseTeamSlot : public Node {
public:
    static ChooseTeamSlot* create(int slotNumber);

    bool init(int slotNumber);
    /// Shows a creature that is a member already. `index` is its place in `GameApp::products`.
    void setProductData(FightMode ofTeam, int index);
    void addProduct(FightMode ofTeam, int index);
    void removeProduct();
    /// Takes the creature off the screen as well.
    void removeProductCallBack();
    /// A note that floats up from the slot.
    void showSlotInfo(std::string_view text);

    /// Null while the slot is empty.
    ProductData* creature = nullptr;

private:
    FightMode team{};
    int number = 0;
    Weak<Node> card;
};

}  // namespace game

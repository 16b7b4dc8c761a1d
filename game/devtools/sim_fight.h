#pragma once

#include <array>
#include <optional>

#include "game/data/product_data.h"
#include "game/data/rows/db_battle_info.h"
#include "game/ui/store_panel.h"

namespace game {

class SingleSlot;

/// The fight simulator: the campaign team against the first map's current battle, without team selection.
class SimFight : public StorePanel {
public:
    static SimFight* create();
    /// The open simulator, or null.
    static SimFight* sharedManager();

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;
    /// The slot of that side which shows that fighter row, or null.
    [[nodiscard]] Node* findSlot(bool ownSide, int myFighterId) const;

private:
    using Slots = std::array<SingleSlot*, kTeamSize>;

    void loadData();
    void loadBattleData();
    Slots loadFighterSlots(int side);
    void loadOwnedFighter();
    void loadOpponentFighter();
    void loadFightInfo();
    void createChangeTeamButton();
    void fightCallBack();
    void changTeamCallBack();

    ProductList ownedFighters;
    Slots ownedSlots{};
    Slots opponentSlots{};
    /// Empty once the first map is won.
    std::optional<DBBattleInfo> selectedBattle;
};

}  // namespace game

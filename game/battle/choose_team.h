#pragma once

#include <array>

#include "game/battle/team_picker.h"

namespace game {

class ChooseTeamSlot;

/// The older team selection, which the fight simulation opens. Its slots run from left to right, and its Fight goes
/// straight to the fight.
class ChooseTeam : public TeamPicker {
public:
    static ChooseTeam* create(FightMode team, bool withFight);

    bool init(FightMode editedTeam, bool withFight);

private:
    void loadOwnedList();
    void loadSelectedTeamView();
    void loadFightButton();
    /// The slot that holds the creature, or with null the first empty one. Null when there is none.
    [[nodiscard]] ChooseTeamSlot* findSlotNo(const ProductData* creature) const;

    void buttonCallBack(Node* sender) override;
    void fightCallBack();
    void reopenOrigin(FightMode mode) override;

    std::array<ChooseTeamSlot*, kTeamSize> slots{};
};

}  // namespace game

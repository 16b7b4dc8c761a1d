#pragma once

#include <array>

#include "game/battle/team_picker.h"

namespace game {

/// Team selection. With `withFight` its button starts the battle that the fight inputs describe; without, it only
/// edits the team.
class NewChooseTeam : public TeamPicker {
public:
    static NewChooseTeam* create(FightMode team, bool withFight);

    bool init(FightMode editedTeam, bool withFight);

private:
    void showFighterSeriel();
    void loadOwnedList();
    void loadFightButton();
    void loadOkButton();

    /// The first empty slot, which is the one nearest the right end; -1 when the team is full.
    [[nodiscard]] int findHighestSlot() const;
    void showInSlot(int slot, int row);
    void selectPlayer(int row);
    void desSelectPlayer(int row);

    void buttonCallBack(Node* sender) override;
    void fightCallBack();

    /// From right to left. A slot's tag is the row of its creature, or `kNoTag`.
    std::array<Node*, kTeamSize> slots{};
};

}  // namespace game

#pragma once

#include <optional>
#include <vector>

#include "game/events/tavern_quest_popup.h"

namespace game {

class TavernRequirementMarks;
class TavernTroopList;
struct TavernParty;

/// The picker, in which the player fills a quest's slots and starts it. A creature is busy from the moment it is
/// placed, so every way out but Start frees the party again.
class TavernQuestStartPanel : public TavernQuestPopup {
public:
    static TavernQuestStartPanel* create(TavernQuestInfo* quest, int index);

    bool init(TavernQuestInfo* quest, int index);
    void abandon() override;

private:
    struct Slot {
        Node* button = nullptr;
        /// Both null while the slot is empty.
        ProductData* creature = nullptr;
        Node* card = nullptr;
    };

    void loadBackgroundButton();
    void loadStartButton();
    void loadRequiredPowerLabel();
    void loadRequiredTroopSlots();
    void loadRequiredStarAndTypeNodes();

    void addTroopButtonCallBack(int slot);
    void troopButtonCallBack(ProductData& creature);
    void backgroundButtonCallBack();
    void crossButtonCallBack();
    void startButtonCallBack();

    [[nodiscard]] bool isProductAddedToButton(int slot) const { return slots.at(slot).creature != nullptr; }
    void fillSlot(int slot, ProductData& creature);
    void emptySlot(int slot);
    void putListAway();
    [[nodiscard]] TavernParty party() const;
    /// Brings the power line and Start in line with the slots.
    void showParty();
    void enableStartButton();
    void disableStartButton();

    std::vector<Slot> slots;
    /// The slot that the list is up for.
    std::optional<int> selectedSlot;
    Label* powerLabel = nullptr;
    Button* startButton = nullptr;
    TavernRequirementMarks* marks = nullptr;
    TavernTroopList* troopList = nullptr;
};

}  // namespace game

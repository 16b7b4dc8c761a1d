#pragma once

#include <string_view>

#include "engine/widgets/table_view.h"
#include "game/data/product_data.h"
#include "game/ui/alert_view.h"
#include "game/ui/store_panel.h"

namespace game {

class ScrollableButton;

/// What the two "Choose Your Team" screens share: the list of cards, the bottom button and the way into a battle.
/// Each brings its own row of slots. Every change is saved at once, so closing keeps it.
class TeamPicker : public StorePanel, public TableDataSource, public AlertViewDelegate {
public:
    [[nodiscard]] int numberOfCells(TableView* /*table*/) override { return static_cast<int>(shownList.size()); }
    [[nodiscard]] Size cellSize(TableView* /*table*/) override { return listStyle.cell; }
    void fillCell(TableView* table, Node* cell, int row) override;

protected:
    struct ListStyle {
        Size cell;
        float cellScale = 1;
        /// The table's lower edge in its frame.
        float tableBottom = 0;
        /// How far below the middle of the window the frame comes to rest.
        float drop = 0;
        /// How far above the frame the caption stands.
        float captionRise = 0;
    };

    static constexpr float kSlideSeconds = 0.5F;
    /// Sliding pieces start this far from the middle of the window.
    static constexpr float kOffstage = 1000;

    /// Builds the frame of the screen, and gives each member a slot of its own.
    bool initPicker(FightMode editedTeam, bool withFight);
    void loadAllData(const ListStyle& style, Label* caption);
    void loadFighterInfo(int element);
    [[nodiscard]] std::string listCaption() const;
    /// Where the creature of a row stands in `GameApp::products`.
    [[nodiscard]] int getProductDataIndex(int row) const;
    /// The slot of a row's creature, 1 to 6, or `DBMyFighter::kNoSlot`.
    [[nodiscard]] int slotOf(int row) const;
    [[nodiscard]] bool isMember(int row) const { return slotOf(row) != DBMyFighter::kNoSlot; }
    /// Shows or hides the tick on a row's card, when that is in view.
    void showMark(int row, bool shown) const;
    Sprite* addSlotBack(Vec2 at);
    /// The round platform under a slot's creature, in the coordinates of the slot's card.
    static Sprite* addPedestal(Node* slot);

    ScrollableButton* addBottomButton(std::string_view caption, float scale, std::function<void()> onPress);
    /// With enough members it closes the picker and prepares the opponents; otherwise it tells the player.
    bool leaveForBattle();
    /// Tells the tutorial which battle was last begun, for as long as it cares.
    static void noteBattleBegun();

    /// A tap on a card, whose button's tag is its row.
    virtual void buttonCallBack(Node* sender) = 0;
    /// Closes the picker. On the way to a battle that leads back to the screen the player came from.
    void crossCallBack();
    virtual void reopenOrigin(FightMode mode);

    FightMode team = FightMode::Campaign;
    bool fight = false;
    ProductList shownList;
    TableView* tableView = nullptr;

private:
    void settleTeam() const;
    void loadTableView(Label* caption);

    ListStyle listStyle;
    ProductList sortedList;
};

}  // namespace game

#pragma once

#include "engine/widgets/table_view.h"
#include "game/profile/profile_editor.h"

namespace game {

/// A scrolling grid of the avatars, of which a tap picks one.
class ChangeAvatarPanel : public ProfileEditor, public TableDataSource {
public:
    static ChangeAvatarPanel* create();

    bool init();

    [[nodiscard]] int numberOfCells(TableView* table) override;
    [[nodiscard]] Size cellSize(TableView* table) override;
    void fillCell(TableView* table, Node* cell, int index) override;

private:
    [[nodiscard]] static Size cellSizeForTable();
    void loadTableView();
    void buttonCallBack(Node* sender);
};

}  // namespace game

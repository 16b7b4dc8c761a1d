/*
 * Lists the avatars in a vertical table and stores the number of the one tapped. The panel is the
 * table's data source and fills each row with buttons that carry their avatar number as a tag. A
 * tap reads the tag back, writes the setting and returns to the profile.
 */
#include "game/profile/change_avatar_panel.h"

#include "engine/io/settings.h"
#include "game/profile/avatars.h"
#include "game/ui/card_grid.h"
#include "game/ui/scrollable_button.h"

namespace game {
namespace {

constexpr int kAvatarsPerRow = 4;
constexpr int kTableZ = 15;

}  // namespace

ChangeAvatarPanel* ChangeAvatarPanel::create() {
    return build<ChangeAvatarPanel>();
}

bool ChangeAvatarPanel::init() {
    initEditor("Select an Avatar");
    loadTableView();
    return true;
}

void ChangeAvatarPanel::loadTableView() {
    const float s = uiScale();
    const Rect window = background->getBounds();
    add(TableView::create(this, {window.width - 20 * s, window.height - 160 * s}, ScrollView::Direction::Vertical),
        {.at = Vec2{window.x + 50 * s, panelSize.height / 2 - 200 * s}, .z = kTableZ});
}

int ChangeAvatarPanel::numberOfCells(TableView* /*table*/) {
    // A table cell is a whole row, not a single avatar: 15 avatars at 4 to a row need 4 cells.
    return rowsOfCards(kAvatarCount, kAvatarsPerRow);
}

Size ChangeAvatarPanel::cellSize(TableView* /*table*/) {
    return cellSizeForTable();
}

Size ChangeAvatarPanel::cellSizeForTable() {
    return scaledSize(170, 170);
}

void ChangeAvatarPanel::fillCell(TableView* /*table*/, Node* cell, int index) {
    cell->removeAllChildren();
    // The scale sits on this node, so the columns below can be counted in the frames' own unscaled
    // widths.
    Node* row = cell->add(Node::create(), {.scale = uiScale()});
    for (const auto& [avatar, column] : cardsInRow(index, kAvatarCount, kAvatarsPerRow)) {
        auto* frame = ScrollableButton::create(kAvatarFramePicture);
        frame->setCallback([this](Node* sender) { buttonCallBack(sender); });
        const Size size = frame->getContentSize();
        // Half a width is added to reach the column's middle: frames 100 wide stand at 50, 150,
        // 250 and 350. The tag is how buttonCallBack learns which avatar was tapped.
        row->add(frame, {.at = Vec2{(column + 0.5F) * size.width, size.height / 2 + 10 * uiScale()}, .tag = avatar});
        addAvatarPicture(frame, avatar, {});
    }
}

void ChangeAvatarPanel::buttonCallBack(Node* sender) {
    // Written before the return, because the profile reads the avatar as it opens.
    settings().setInt(kKeyProfileAvatarNo, sender->getTag());
    returnToProfile();
}

}  // namespace game

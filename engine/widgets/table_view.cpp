/*
 * Keeps nodes only for the list cells in view. Each scroll works out the visible range of indexes,
 * moves cells outside it to a spare list, and has the data source fill those that come in.
 * Distances are measured from the start of the list, which for a vertical table is the container's
 * top, so they are converted to and from offsets that count from the bottom.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

namespace engine {

TableView* TableView::create(TableDataSource* source, Size viewSize, Direction direction) {
    auto* table = build<TableView>(viewSize, direction);
    table->dataSource = source;
    // An empty list rests at its start, which is then the distance that the first load keeps.
    table->setContentOffset(table->getMaxOffset());
    table->reloadData();
    return table;
}

void TableView::reloadData() {
    // Read first, as it depends on the container's old size.
    const float distance = scrolledDistance();
    // An empty range, so that no cell is kept and each visible one is filled again.
    recycleCellsOutside(0, -1);
    cellCount = std::max(dataSource->numberOfCells(this), 0);
    sizeOfCell = dataSource->cellSize(this);

    const Size view = getContentSize();
    const float length = cellLength() * static_cast<float>(cellCount);
    const bool horizontal = getDirection() == Direction::Horizontal;
    setContainerSize(horizontal ? Size{length, view.height} : Size{view.width, length});
    // With a view of 300, a length of 1000 and a distance of 200, the vertical offset is -500. The
    // move also brings the cells in through `onScrolled`.
    moveContainer(offsetAt(withinLimits(horizontal ? -distance : view.height - length + distance)));
}

Node* TableView::cellAt(int index) const {
    const auto found = cells.find(index);
    return found != cells.end() ? found->second.get() : nullptr;
}

float TableView::cellLength() const {
    return along({sizeOfCell.width, sizeOfCell.height});
}

float TableView::distanceOf(Vec2 point) const {
    return along({point.x, getContainer()->getContentSize().height - point.y});
}

float TableView::scrolledDistance() const {
    return distanceOf(Vec2{0, getContentSize().height} - getContentOffset());
}

void TableView::onScrolled() {
    if (!(cellLength() > 0)) return;
    const float start = scrolledDistance();
    const float end = start + along({getContentSize().width, getContentSize().height});
    const int first = truncateToInt(std::max(start / cellLength(), 0.0F));
    // A cell that only touches the far edge is left out: with cells of 100, a view from 200 to 500
    // shows 2 to 4, and one from 250 to 550 shows 2 to 5.
    const int last = truncateToInt(std::ceil(end / cellLength()) - 1);
    // Done before new cells are shown, so that they can reuse the ones just freed.
    recycleCellsOutside(first, last);
    for (int index = first; index <= last && index < cellCount; ++index) {
        if (!cells.contains(index)) showCell(index);
    }
}

void TableView::recycleCellsOutside(int first, int last) {
    std::erase_if(cells, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index <= last) return false;
        cell->removeFromParentAndCleanup(false);
        spareCells.push_back(cell);
        return true;
    });
}

void TableView::showCell(int index) {
    if (spareCells.empty()) spareCells.push_back(hold(Node::create()));
    const Held<Node> cell = std::move(spareCells.back());
    spareCells.pop_back();
    cells[index] = cell;

    const bool horizontal = getDirection() == Direction::Horizontal;
    // Vertical positions count from the bottom: of five cells of 100, the first stands at 400.
    const float position = cellLength() * static_cast<float>(horizontal ? index : cellCount - 1 - index);
    cell->setContentSize(sizeOfCell);
    add(cell.get(), {.at = horizontal ? Vec2{position, 0} : Vec2{0, position}});
    dataSource->fillCell(this, cell.get(), index);
}

void TableView::onTapped(Vec2 world) {
    if (!(cellLength() > 0)) return;
    // Rounded down first, so that a tap just before the start gives -1, which has no cell, and not
    // 0.
    const int index = truncateToInt(std::floor(distanceOf(getContainer()->toLocal(world)) / cellLength()));
    if (Node* cell = cellAt(index)) dataSource->cellTouched(this, cell, index);
}

}  // namespace engine

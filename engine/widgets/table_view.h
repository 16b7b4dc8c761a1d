#pragma once

#include <map>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

class TableView;

class TableDataSource {
public:
    virtual ~TableDataSource() = default;

    [[nodiscard]] virtual int numberOfCells(TableView* table) = 0;
    [[nodiscard]] virtual Size cellSize(TableView* table) = 0;
    /// Fills a cell that is coming into view. A recycled cell still has the children of its last use.
    virtual void fillCell(TableView* table, Node* cell, int index) = 0;
    /// A tap on a cell that did not become a drag.
    virtual void cellTouched(TableView* /*table*/, Node* /*cell*/, int /*index*/) {}
};

/// A list of equal cells, top down or left to right, of which only those in view exist.
class TableView : public ScrollView {
public:
    /// The source must outlive the table: as a rule it is the panel that holds it. The cells are filled at once.
    static TableView* create(TableDataSource* source, Size viewSize, Direction direction);

    /// Fills the cells anew. The distance scrolled from the first cell is kept as far as the new length allows.
    void reloadData();
    /// Null for a cell that is out of view.
    [[nodiscard]] Node* cellAt(int index) const;

protected:
    void onScrolled() override;
    void onTapped(Vec2 world) override;

private:
    [[nodiscard]] float cellLength() const;
    /// How far a point of the container lies from the start of the list.
    [[nodiscard]] float distanceOf(Vec2 point) const;
    /// How far the view's leading edge lies from the start of the list.
    [[nodiscard]] float scrolledDistance() const;
    void recycleCellsOutside(int first, int last);
    void showCell(int index);

    TableDataSource* dataSource = nullptr;
    int cellCount = 0;
    Size sizeOfCell;
    std::map<int, Held<Node>> cells;
    std::vector<Held<Node>> spareCells;
};

}  // namespace engine

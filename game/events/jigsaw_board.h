#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/app/prelude.h"
#include "game/events/jigsaw_rules.h"

namespace game {

/// A puzzle's picture in its frame, with a cover on each cell that is still hidden. It is placed by its centre.
class JigsawBoard : public Node {
public:
    static JigsawBoard* create(const jigsaw::Puzzle& puzzle, int uncovered);

    bool init(const jigsaw::Puzzle& puzzle, int uncovered);
    /// Takes off the first cover in reading order.
    void uncoverNext();
    /// How many covers this board has had taken off.
    [[nodiscard]] int coverIndex() const { return nextCover; }

private:
    /// Row 0 is at the top.
    void addCover(int row, int column, Size cell);

    std::vector<Node*> covers;
    int nextCover = 0;
};

}  // namespace game

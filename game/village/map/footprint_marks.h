#pragma once

#include "engine/scene/node.h"
#include "game/village/map/footprint.h"

namespace game {

/// A small diamond for each tile under an object that is being placed. The node's origin is the top vertex of the
/// anchor tile, and each diamond is centred on its own tile's top vertex.
class FootprintMarks : public Node {
public:
    /// Under the object that holds them.
    static constexpr int kZ = -200;

    static FootprintMarks* create(Size size);

    bool init(Size size);
    void showAllGreen();
    /// Green where the tile is free, and red where it is not.
    void showGround(const Footprint& footprint);

private:
    struct Mark {
        Node* sprite;
        /// From the anchor tile.
        Vec2 tile;
    };

    std::vector<Mark> marks;
};

/// The z of an object that is held over ground where it cannot stand.
inline constexpr int kBlockedZ = 300;

/// Touches that begin within this many seconds of each other count together.
inline constexpr float kTapSeconds = 0.3F;

/// A red line of text that rises from a point and fades.
void showRisingMessage(Node* parent, Vec2 at, std::string_view text);

}  // namespace game

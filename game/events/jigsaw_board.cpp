/*
 * Shows a puzzle's picture under a grid of dark covers and takes them off one by one. init adds
 * covers for the hidden cells in reading order, and uncoverNext walks through that same list.
 */
#include "game/events/jigsaw_board.h"

#include "engine/scene/color_layer.h"
#include "game/app/constants.h"
#include "game/ui/layout.h"

namespace game {
namespace {

constexpr int kPictureZ = 1;
constexpr int kFrameZ = 2;
constexpr float kFrameShare = 1.04F;
constexpr int kCoverOpacity = 230;
constexpr int kPatternOpacity = 128;

}  // namespace

JigsawBoard* JigsawBoard::create(const jigsaw::Puzzle& puzzle, int uncovered) {
    return build<JigsawBoard>(puzzle, uncovered);
}

bool JigsawBoard::init(const jigsaw::Puzzle& puzzle, int uncovered) {
    const std::string& folder = kImagesMinigameMinigameJigsawPath;
    Sprite* picture = Sprite::create(folder + std::to_string(puzzle.productId) + "-jigsaw.jpg");
    const Size size = picture->getContentSize();
    setContentSize(size);
    setAnchor(kAnchorCenter);
    add(picture, {.at = size.center(), .z = kPictureZ});
    // The frame is 4 percent larger than the picture, so a picture 500 wide gets a frame of 520.
    // Its z puts it over the covers as well.
    stretchTo(addSprite(this, folder + "boardBackground.png", {.at = size.center(), .z = kFrameZ}), size * kFrameShare);

    const int columns = puzzle.columns();
    const Size cell{size.width / static_cast<float>(columns), size.height / static_cast<float>(puzzle.rows())};
    // Cells already uncovered get no cover, so covers[0] belongs to the cell at index uncovered.
    // With 4 columns, index 5 is row 1, column 1.
    for (int index = uncovered; index < puzzle.pieces; ++index) addCover(index / columns, index % columns, cell);
    return true;
}

void JigsawBoard::addCover(int row, int column, Size cell) {
    const Rect part{cell.width * static_cast<float>(column), cell.height * static_cast<float>(row), cell.width,
                    cell.height};
    // Rows count down from the top while the node's y runs upwards. In a picture 300 high with
    // cells of 100, row 0 has its middle at 250 and row 2 at 50.
    const Vec2 middle{part.x + cell.width / 2, getContentSize().height - part.y - cell.height / 2};
    // Neighbours overlap, which draws the lines between the cells.
    const float overlap = 3 * uiScale();
    const Size size{cell.width + overlap, cell.height + overlap};
    // The cover shares the picture's z and relies on being added after it to lie on top.
    Node* cover = add(ColorLayer::create(kBlack, kCoverOpacity, size), {.at = middle - size.center(), .z = kPictureZ});
    cover->add(Sprite::create(kImagesMinigameMinigameJigsawPath + "blackandwhite.png", part),
               {.at = size.center(), .opacity = kPatternOpacity});
    covers.push_back(cover);
}

void JigsawBoard::uncoverNext() {
    // Entries below nextCover are already removed and must not be used again. With no cover left,
    // the call does nothing.
    if (nextCover < std::ssize(covers)) covers[nextCover++]->removeFromParent();
}

}  // namespace game

/*
 * Checks how a body is put together from its catalogue row, its atlas and its picture. The tests
 * write rows and sheets into the player's data folder first and show the body afterwards, because
 * the lookup of files and ages happens as the body is created. They cover the tree of parts, the
 * caching of rows, the choice of age and files, and what is left when something is missing or
 * malformed.
 */
#include "game/body/body_blueprint.h"
#include "game/body/db_product_joint.h"
#include "tests/body/body_fixture.h"

namespace game {
namespace {

class Assembly : public BodyFixture {};

TEST_F(Assembly, PartsHangFromTheirParentsAnchorAtTheBodysScale) {
    ProductBody* body = showCreature();
    ASSERT_EQ(body->partCount, 3);
    Sprite* head = body->partSprites[0];
    Sprite* trunk = body->partSprites[1];
    Sprite* tail = body->partSprites[2];
    EXPECT_THAT(body->getChildren(), testing::ElementsAre(trunk));
    EXPECT_THAT(trunk->getChildren(), testing::ElementsAre(tail, head));
    // Depth is kept relative to the parent: the tail's 1 less the trunk's 3.
    EXPECT_EQ(tail->getZ(), -2);
    // The trunk's anchor, 0.5 and 0.25 of 20 by 40, lies at 10, 10. The head's offset of 10, -4 is
    // doubled by the body's scale and added to it.
    EXPECT_EQ(head->getPosition(), (Vec2{10 + 20, 10 - 8}));
    EXPECT_EQ(trunk->getPictureRect(), (Rect{8, 0, 20, 40}));
    EXPECT_EQ(tail->getContentSize(), Size{});

    // The hat is no part of the body, yet the colour must reach it through the head.
    Sprite* hat = head->add(Sprite::create());
    body->setBlackAndWhite();
    EXPECT_EQ(trunk->getColor(), kBlack);
    EXPECT_EQ(hat->getColor(), kBlack);
}

TEST_F(Assembly, OnlyFoundRowsAreCached) {
    // A miss must not be remembered, or the row added next would stay unseen.
    EXPECT_EQ(DBProductJoint::create(kId, "b")->productid, 0);
    EXPECT_FALSE(DBProductJoint::readJointData(kId, "b"));
    addRow({});
    const auto row = DBProductJoint::create(kId, "b");
    EXPECT_EQ(row->c1, "100");
    EXPECT_EQ(DBProductJoint::create(kId, "b"), row);
    // The third argument skips the cached row and reads a new one.
    EXPECT_NE(DBProductJoint::create(kId, "b", true), row);
    // The quote belongs to the age that is looked for, so the text matches no row and can't widen
    // the query.
    EXPECT_EQ(DBProductJoint::create(kId, "x' OR age='b")->productid, 0);
}

// An age needs both a row and a sheet. 42c has no row, so creature 42 falls back to b; 43b has no
// sheet, so creature 43 falls back further to a.
TEST_F(Assembly, AnAgeWithoutARowOrASheetBorrowsTheGrownOneAndThenTheYoungest) {
    for (const int id : {kId, kId + 1}) {
        addRow({.id = id, .age = "a"});
        addRow({.id = id, .age = "b"});
        addSheet(std::to_string(id) + "a", 'a');
    }
    addSheet("42ay", 'a');
    addSheet("42b", 'b');
    addSheet("42c", 'c');
    for (const auto& [level, suffix] : {std::pair{0, "ay"}, {1, "a"}, {2, "b"}, {3, "ay"}, {5, "b"}, {7, "b"}}) {
        EXPECT_EQ(show(kId, level)->blueprint->ageSuffix, suffix) << level;
    }
    EXPECT_EQ(show(kId + 1, 7)->blueprint->ageSuffix, "a");
}

TEST_F(Assembly, ADownloadedPictureWinsButTheShippedAtlasDoes) {
    // addSheet puts the data folder in front of its name, so that part is cut off here.
    const std::string download = GameApp::documentDirectoryForProduct(kId).substr(player.dataFolder().path().size());
    addSheet(download + "/42b", 'b');
    addSheet(download + "/42b-hd", 'b');
    const auto blueprint = showCreature()->blueprint;
    EXPECT_EQ(blueprint->texturePath, player.dataFolder().path() + download + "/42b.png");
    EXPECT_EQ(blueprint->atlasPath, player.dataFolder().path() + "42b.plist");
}

TEST_F(Assembly, WithoutAnAtlasThePartsShowNothing) {
    player.log().expectError("no plist found - can't get parts rect");
    player.log().allowErrors("42b.png");
    addRow({});
    EXPECT_EQ(show(kId, 4)->partSprites.at(1)->getContentSize(), Size{});
}

TEST_F(Assembly, ABrokenOrAbsentBodyIsEmptyAndLoggedAndStillEndsItsPasses) {
    // In order: a parent that is no number, two parts that are each other's parent, a parent that
    // doesn't exist, a broken keyframe, no animations, no frame counts, and a row for another age
    // only.
    const std::vector<Row> rows{{.id = 1, .parts = "x"},     {.id = 2, .parts = "1 part 0"},
                                {.id = 3, .parts = "7"},     {.id = 4, .animations = "1 # "},
                                {.id = 5, .animations = ""}, {.id = 6, .frames = ""},
                                {.id = 7, .age = "c"}};
    for (const Row& row : rows) {
        addRow(row);
        addSheet(std::to_string(row.id) + "b", 'b');
        player.log().expectError(fmt::format("body {}b", row.id));
        ProductBody* body = show(row.id, 4);
        EXPECT_EQ(body->partCount, 0);
        // Without any parts the pass must still end, here after about half a second, because
        // whoever waits for it would otherwise wait for ever.
        body->startNewAnimation(2);
        player.wait(0.45F);
        EXPECT_EQ(body->repeatCount, 0);
        player.wait(0.1F);
        EXPECT_EQ(body->repeatCount, 1);
    }
}

}  // namespace
}  // namespace game

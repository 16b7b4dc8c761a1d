/*
 * Checks how the text of joints and keyframes becomes numbers, and how far a part turns between
 * two keyframes. Fields are split at single spaces and read by position.
 */
#include <gmock/gmock.h>

#include "game/body/db_product_joint.h"

namespace game {
namespace {

using testing::FieldsAre;
using testing::Optional;

TEST(BodyText, FieldsAreTakenByPositionAndMissingOnesKeepTheirDefaults) {
    EXPECT_THAT(DBProductJoint::JointFromString("-1"), Optional(FieldsAre(-1, 0.5F, 0.5F, 0, 0, 0)));
    // The double space makes an empty second field. It and the x read as 0, while 7abc gives 7,
    // 1.9 is cut to 1 and the surplus word is ignored.
    EXPECT_THAT(DBProductJoint::JointFromString("7abc  x -20 3e1 1.9 more"), Optional(FieldsAre(7, 0, 0, -20, 30, 1)));
    EXPECT_THAT(DBProductJoint::FrameFromString("3"), Optional(FieldsAre(3, 0, 0, 1, 1, 0, 1, 0)));
    EXPECT_THAT(DBProductJoint::FrameFromString("13 1 4 2 3 -15 0.5 1"),
                Optional(FieldsAre(13, 1, 4, 2, 3, -15, 0.5F, 1)));
}

TEST(BodyText, AnIntegerThatIsNoneFailsTheText) {
    // The last two texts spoil the sixth field, an integer of the joint, and the eighth, an
    // integer of the keyframe, so both readers fail.
    for (const char* text : {"", " 1", "abc", "99999999999", "1 0 0 0 0 z 0 z", "1 0 0 0 0  0 "}) {
        EXPECT_FALSE(DBProductJoint::JointFromString(text)) << text;
        EXPECT_FALSE(DBProductJoint::FrameFromString(text)) << text;
    }
}

TEST(BodyText, APartTurnsAlongTheArcThatItsTargetAsksFor) {
    struct Case {
        float from, to, shorter, longer;
    };
    for (const auto [from, to, shorter, longer] :
         {Case{350, 10, 20, -340}, {10, 350, -20, 340}, {0, 180, 180, -180}, {180, 0, -180, 180}, {5, 5, 0, -360}}) {
        // The starting keyframe's flag is set here and must not count: the target's decides. From
        // 350 to 10 the short way is 20 and the long way -340, and equal angles give a full turn
        // back.
        EXPECT_EQ(turnBetween({.rotation = from, .longRotation = 1}, {.rotation = to}), shorter);
        EXPECT_EQ(turnBetween({.rotation = from}, {.rotation = to, .longRotation = 1}), longer);
    }
}

}  // namespace
}  // namespace game

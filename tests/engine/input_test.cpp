/*
 * Sends touches and keys through a test stage and checks which listeners hear them. A touch
 * listener appends its node's name and the event's initial to one string, so a single comparison
 * covers receivers, events and order.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr Vec2 kSpot{50, 50};

class Touches : public testing::Test {
protected:
    /// Notes each event as the node's name and the event's initial.
    Node* listener(Node* parent, const std::string& name, int z, bool swallows = false, bool claims = true) {
        const auto note = [this, name](char event) {
            return [this, name, event](const Touch&) { events += name + event + ' '; };
        };
        Node* node = parent->add(Node::create(), {.z = z});
        const auto began = [claims, noteBegan = note('b')](const Touch& touch) {
            // Noted before the answer, so a listener that refuses the touch still shows its b.
            noteBegan(touch);
            return claims;
        };
        node->listenToTouches({swallows, began, note('m'), note('e'), note('c')});
        return node;
    }

    test_support::Stage stage;
    Node* scene = stage.scene();
    std::string events;
};

TEST_F(Touches, GoInReverseDrawOrderUntilAClaimSwallows) {
    listener(scene, "F", 0);
    Node* panel = listener(scene, "D", 1, true);
    listener(panel, "E", -1);
    listener(panel, "C", 0)->setVisible(false);
    listener(scene, "B", 1, true, false);
    listener(scene, "A", 2);
    listener(scene, "P", 3, true)->pause();
    // From the top: P is paused and hears nothing, B refuses and so swallows nothing, C is hidden
    // yet still hears, and D claims and swallows, which keeps E and F out.
    stage.tapAt(kSpot);
    EXPECT_EQ(events, "Ab Bb Cb Db Ae Ce De ");
}

TEST_F(Touches, ReceiversAreFixedAtTouchDown) {
    Node* below = listener(scene, "A", 0);
    Node* opener = scene->add(Node::create());
    // The opener lies above A and hears the end first. Removing A spares it the end, and N arrives
    // too late for this touch.
    opener->listenToTouches({.ended = [&](const Touch&) {
        below->removeFromParent();
        opener->removeFromParent();
        listener(scene, "N", 5);
    }});
    stage.tapAt(kSpot);
    EXPECT_EQ(events, "Ab ");
}

TEST_F(Touches, MovesAreMergedAndACancelEndsTheTouch) {
    listener(scene, "A", 0);
    // No touch is down yet, so this move is dropped. The two after the press reach A as one m.
    input().touchMove({1, 1});
    stage.press(kSpot);
    input().touchMove({60, 60});
    stage.moveTo({70, 70});
    input().touchCancel();
    stage.release();
    EXPECT_EQ(events, "Ab Am Ac ");
}

TEST_F(Touches, DoNotReachWhatAScaledParentClipsAway) {
    // The outer scale halves place and size, so the clip covers 50 to 100 on both axes: x = 110 is
    // outside, 90 inside.
    Node* clip = scene->add(Node::create(), {.scale = 0.5F})->add(Node::create(), {.at = Vec2{100, 100}});
    clip->setContentSize({100, 100});
    clip->setClipsChildren(true);
    listener(clip, "A", 0);
    stage.tapAt({110, 75});
    EXPECT_EQ(events, "");
    stage.tapAt({90, 75});
    EXPECT_EQ(events, "Ab Ae ");
}

TEST_F(Touches, AKeyHandlerMayRemoveTheOtherListeners) {
    scene->add(Node::create())->listenToKeys([this](Key) { events += "below"; });
    scene->add(Node::create())->listenToKeys([this](Key) {
        scene->removeAllChildren();
        events += "top";
    });
    stage.pressKey(Key::Back);
    EXPECT_EQ(events, "top");
}

}  // namespace
}  // namespace engine

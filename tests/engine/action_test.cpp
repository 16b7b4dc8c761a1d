/*
 * Steps a test stage by chosen amounts of time and checks what actions, delayed calls and timers
 * have done by then. Callbacks append single letters to a shared string, so its content shows both
 * which calls ran and in what order. Queuing runs nothing by itself: a test has to step the stage
 * before it can expect a result.
 */
#include "engine/actions/action.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using namespace act;

class Actions : public testing::Test {
protected:
    std::function<void()> note(char mark) {
        return [this, mark] { calls += mark; };
    }

    test_support::Stage stage;
    Node* node = stage.add(Node::create());
    std::string calls;
};

TEST_F(Actions, ToStepsReadTheirStartLateAndLandExactly) {
    node->runAction(sequence({delay(1), moveTo(1, {0.1F, 0.7F})}));
    // Lasts 0 + 1 + 0.3 + 0.7 = 2 s beside the move, so both end together. Scale is set to 2, then
    // multiplied by 3.
    node->runAction(sequence({scaleTo(0, 2), scaleBy(1, 3), tintTo(0.3F, {1, 2, 3}), fadeOut(0.7F)}));
    stage.step(0.5F);
    // Moved during the delay: the move reads its start at 1 s, so halfway from 100.1 to 0.1 is
    // 50.1.
    node->setPosition({100.1F, 0});
    stage.step(1);
    EXPECT_NEAR(node->getPosition().x, 50.1F, 1e-3);

    stage.wait(0.5F);
    EXPECT_EQ(node->getPosition(), (Vec2{0.1F, 0.7F}));
    EXPECT_EQ(node->getScale(), 6);
    EXPECT_EQ(node->getColor(), (Color{1, 2, 3}));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, RotateToTakesTheShorterArcAndRotateByAnyAngle) {
    node->setRotation(350);
    // The short way is 30 degrees up, counted from -10, so halfway reads 5. Half of the
    // unshortened 720 on top of 20 gives 380.
    node->runAction(sequence({rotateTo(1, 20), rotateBy(1, 720)}));
    stage.step(0.5F);
    EXPECT_FLOAT_EQ(node->getRotation(), 5);
    stage.step(1);
    EXPECT_FLOAT_EQ(node->getRotation(), 380);
}

TEST_F(Actions, ByStepsAddUpAndCurvesEndOnTheirTargets) {
    node->runAction(moveBy(1, {100, 0}));
    // At 0.5 s x is 50 + 10 and y is the jump's peak. The curve starts from (120, 0); its middle
    // is (120 + 3 * 120) / 8 = 60 across and (3 * 80 + 3 * 80) / 8 = 60 up.
    node->runAction(sequence({jumpBy(1, {20, 0}, 30, 1), bezierTo(1, {120, 80}, {0, 80}, {0, 0})}));
    for (const Vec2 expected : {Vec2{60, 30}, Vec2{120, 0}, Vec2{60, 60}, Vec2{0, 0}}) {
        stage.step(0.5F);
        EXPECT_EQ(node->getPosition(), expected);
    }
}

TEST_F(Actions, ALongFrameSkipsNoCall) {
    const Action inner = repeat(sequence({delay(0.1F), call(note('b'))}), 3);
    // The outer passes take 0.6 s and the zero repeat none, so d falls at 1.6 s and 2.6 s within
    // the one step of 3 s.
    node->runAction(sequence({call(note('a')), repeat(sequence({inner, call(note('c'))}), 2), repeat(inner, 0),
                              loop({delay(1), call(note('d'))})}));
    node->runAfter(0, note('e'));
    EXPECT_EQ(calls, "");
    stage.step(3);
    EXPECT_EQ(calls, "abbbcbbbcdde");
}

TEST_F(Actions, WhatRestartsAtOnceMakesOnePassAFrame) {
    std::function<void()> restart = [&] {
        calls += 'r';
        node->runAfter(0, restart);
    };
    // Neither this nor restart uses up time, so looping until the frame's time is spent would
    // never end.
    node->runAction(forever(call(note('f'))));
    node->runAfter(0, restart);
    stage.wait(3, 1);
    EXPECT_EQ(calls, "frfrfr");
}

TEST_F(Actions, NothingThatWasStoppedFires) {
    Node* other = stage.add(Node::create());
    // Stops the very sequence it belongs to. The n is queued after the stop, so it survives, but
    // it waits for a later frame.
    node->runAction(sequence({call([this, other] {
                                  node->stopAllActions();
                                  other->removeFromParent();
                                  node->runAfter(0, note('n'));
                                  calls += 's';
                              }),
                              call(note('x'))}));
    node->runAfter(0, note('x'));
    other->runAfter(0, note('x'));
    other->scheduleOnce("timer", 0, note('x'));
    stage.step();
    EXPECT_EQ(calls, "s");
    stage.wait(1);
    EXPECT_EQ(calls, "sn");
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeAndCarryOn) {
    const Weak<Node> watched = node;
    // Forty characters are too many for the string's inline storage in common libraries, so
    // reading farewell after the removal needs the callback's heap memory to be alive still.
    node->schedule("close", 0.1F, [this, farewell = std::string(40, 'z')] {
        node->removeFromParent();
        node->setPosition({1, 1});
        calls += farewell.back();
    });
    stage.step(1);
    EXPECT_EQ(calls, "z");
    EXPECT_FALSE(watched);
}

TEST_F(Actions, PauseHoldsOneNodeUntilItsActionsAreStopped) {
    node->runAfter(0, note('x'));
    node->scheduleOnce("timer", 0, note('t'));
    node->add(Node::create())->runAfter(0, note('c'));
    // Holds back x and t but not the child's c. Stopping the actions drops x and lets h run, while
    // the timer waits for resume.
    node->pause();
    stage.step();
    node->stopAllActions();
    node->runAfter(0, note('h'));
    stage.step();
    EXPECT_EQ(calls, "ch");
    node->resume();
    stage.step();
    EXPECT_EQ(calls, "cht");
}

TEST_F(Actions, TimersKeepTimeRestartAndStopThemselves) {
    node->schedule("tick", 1, note('t'));
    stage.wait(600);
    EXPECT_EQ(calls.size(), 600U);

    calls.clear();
    stage.wait(0.9F);
    // The same name replaces the old timer and starts a full second again; the old one had 0.1 s
    // left.
    node->schedule("tick", 1, [this] {
        calls += 'u';
        node->unschedule("tick");
    });
    stage.wait(0.9F);
    EXPECT_EQ(calls, "");
    stage.step(10);
    EXPECT_EQ(calls, "u");
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(Actions, TimeInTheBackgroundNeverArrives) {
    node->runAfter(1, note('x'));
    stage.getEngine().stopFrames();
    stage.wait(5);
    stage.getEngine().startFrames();
    stage.step();
    EXPECT_EQ(calls, "");
}

TEST_F(Actions, SpareFrameWorkRunsOnePieceAFrameAfterTheFramesOwn) {
    node->runAfter(0, [this] {
        // Queued behind a, which was already waiting, so c gets the next frame.
        inSpareFrame(note('c'));
        calls += 'b';
    });
    inSpareFrame(note('a'));
    stage.step();
    EXPECT_EQ(calls, "ba");
    inSpareFrame(note('d'));
    for (const char* expected : {"bac", "bacd", "bacd"}) {
        stage.step();
        EXPECT_EQ(calls, expected);
    }
}

}  // namespace
}  // namespace engine

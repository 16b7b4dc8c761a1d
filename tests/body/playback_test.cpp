/*
 * Checks how a body plays its sequences over time: keyframes, walking, idling, pausing and the end
 * of a pass. The made-up creature's sequences run at twenty frames a second, which is where the
 * short steps in these tests come from. Starting a sequence sets the parts moving, and repeatCount
 * tells when a pass is over. A fighter also reports the end of its pass to a stage above it in the
 * scene, and a one-time effect removes itself.
 */
#include <set>

#include "game/body/fighter_animation.h"
#include "game/body/one_time_animation.h"
#include "tests/body/body_fixture.h"

namespace game {
namespace {

class Playback : public BodyFixture {};

// Counts the reports and starts nothing in answer, so a test sees exactly what the body sent.
struct Screen : Node, FighterStage {
    using FighterStage::FighterStage;
    void setDragonAnimation(FighterAnimation* /*body*/) override { ++passes; }

    int passes = 0;
};

TEST_F(Playback, PartsGoThroughTheirKeyframesAndBackAndThePassRepeats) {
    ProductBody* body = showCreature();
    const Sprite& head = *body->partSprites[0];
    body->startNewAnimation(0);
    EXPECT_EQ(body->partSprites[1]->getPosition(), (Vec2{0, 14}));

    // Halfway through the ten frames each value is in the middle: the turn from 350 to 10 passes
    // 360, and opacity between 1 and 0.2 is 0.6 of 255, or 153.
    player.step(0.25F);
    EXPECT_NEAR(head.getPosition().x, 10 + 10, 0.01);
    EXPECT_NEAR(head.getScaleX(), 1.5, 0.01);
    EXPECT_NEAR(head.getRotation(), 360, 0.01);
    EXPECT_EQ(head.getOpacity(), 153);

    // There and back takes one second, so the pass is still open at 0.99 and closed at 1.01.
    player.step(0.74F);
    EXPECT_EQ(body->repeatCount, 0);
    player.step(0.02F);
    EXPECT_EQ(body->repeatCount, 1);
    EXPECT_EQ(head.getRotation(), 350);
}

TEST_F(Playback, APartWithoutKeyframesRestsAndAnAbsentSequenceShowsTheFirst) {
    ProductBody* body = showCreature();
    const Sprite& tail = *body->partSprites[2];
    const Vec2 rest = tail.getPosition();
    // The creature has sequences 0 to 3. Any other number shows sequence 0, whose keyframe moves
    // the tail to 12, 12.
    for (const int absent : {-1, 4, 10, 9999}) {
        body->startNewAnimation(absent);
        EXPECT_EQ(tail.getPosition(), (Vec2{12, 12})) << absent;
        body->startNewAnimation(1);
        EXPECT_EQ(tail.getPosition(), rest);
    }
}

TEST_F(Playback, AWalkFacesItsWayAndLastsOneFrameMoreThanItsSequence) {
    auto* body = showCreature<FighterAnimation>(/*walks=*/true);
    body->place({.at = Vec2{-60, 0}, .scale = 3});
    body->startNewAnimation(2);
    // The picture is mirrored to face the way it walks, so walking to the right has a negative
    // scale.
    EXPECT_EQ(body->getScaleX(), -3);
    player.step(0.3F);
    // Six frames cover the distance of 30 at double scale, ten units each. The seventh frame
    // carries the body on to 10.
    EXPECT_NEAR(body->getPosition().x, 0, 0.01);
    player.wait(1);
    EXPECT_NEAR(body->getPosition().x, 10, 0.01);

    // The roaming sequence may stray three times as far, but not for ever.
    body->setPosition({60, 0});
    // Seventeen starts in a row keep the direction, and the eighteenth turns the body round.
    for (int start = 0; start <= 16; ++start) body->startNewAnimation(1);
    EXPECT_EQ(body->walkDirection, 1);
    body->startNewAnimation(1);
    EXPECT_EQ(body->walkDirection, -1);
    EXPECT_EQ(body->getScaleX(), 3);
}

// Sequence 1 is played because the test asks for it, and must not come up again by itself. A body
// that doesn't walk has just sequence 0 to pick.
TEST_F(Playback, AnIdlingBodyPicksItsOwnSequences) {
    for (const bool walks : {false, true}) {
        ProductBody* body = showCreature(walks);
        body->randomIdle = true;
        body->startNewAnimation(1);
        std::set<int> played;
        for (int pass = 0; pass < 100; ++pass) {
            player.step(2);
            played.insert(body->currentSequence);
        }
        EXPECT_EQ(played, (walks ? std::set{0, 2, 3} : std::set{0}));
    }
}

TEST_F(Playback, APausedBodyStandsInItsRestingSequenceUntilResumedOrGivenAnother) {
    ProductBody* body = showCreature();
    body->startNewAnimation(0);
    body->pauseAllPartsActions(true);
    player.wait(1);
    // Pausing swaps the running sequence for the resting one, sequence 1, and holds it at its
    // start.
    EXPECT_EQ(std::pair(body->currentSequence, body->repeatCount), std::pair(1, 0));
    body->pauseAllPartsActions(false);
    player.wait(0.3F);
    EXPECT_EQ(body->repeatCount, 1);

    body->pauseAllPartsActions(true);
    // A new sequence ends the pause by itself, with no call to resume.
    body->startNewAnimation(2);
    player.wait(0.3F);
    EXPECT_EQ(body->repeatCount, 1);
}

// There is no sequence to rest in or return to yet, so either call must leave the body moving in
// sequence 0.
TEST_F(Playback, PausingOrResumingABodyThatNeverPlayedStartsTheFirstSequence) {
    for (const bool paused : {true, false}) {
        ProductBody* body = showCreature(false, 9902);
        body->pauseAllPartsActions(paused);
        EXPECT_EQ(body->currentSequence, 0);
        EXPECT_TRUE(body->partSprites[0]->hasActions());
    }
}

TEST_F(Playback, AFighterReportsEachPassOnceToTheStageThatDirectsIt) {
    using enum FighterStage::Kind;
    struct Case {
        FighterStage::Kind outer, inner;
        std::pair<int, int> passes;
    };
    // An outer fight or hub takes the report from a result screen inside it. A fight inside a hub
    // keeps its own, and between two result screens the inner one gets it.
    for (const Case& test : {Case{Fight, ResultScreen, {1, 0}},
                             {HubDisplay, ResultScreen, {1, 0}},
                             {HubDisplay, Fight, {0, 1}},
                             {ResultScreen, ResultScreen, {0, 1}}}) {
        Screen* outer = scene->add(make<Screen>(test.outer));
        Screen* inner = outer->add(make<Screen>(test.inner));
        inner->add(showCreature<FighterAnimation>())->startNewAnimation(1);
        player.wait(1);
        EXPECT_EQ(std::pair(outer->passes, inner->passes), test.passes);
    }
}

TEST_F(Playback, AnEffectPlaysOneQuickPassAndGoes) {
    // The effect deletes itself after its pass, so the test may hold it only weakly.
    const Weak<OneTimeAnimation> effect = showCreature<OneTimeAnimation>();
    effect->startNewAnimation(0);
    // Sequence 0 takes a second in an ordinary body; here it is over between 0.47 and 0.49.
    player.step(0.47F);
    EXPECT_TRUE(effect);
    player.step(0.02F);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace game

/*
 * Drives tweens and sequences through a simulated engine and checks node positions, the callbacks
 * that fired and the count of live tweens. The fixture supplies the engine, the node and the
 * events list that note() writes to. Tests that call engine.frame() with a long time make a
 * sequence cross several steps within one frame, which is where ordering and leftover time matter.
 */
#include "engine/tween/Curve.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using TweenTest = EngineFixture;

TEST_F(TweenTest, StepsReadTheirStartLateCarryLeftoverTimeAndLandExactly) {
    // The frame of 0.75 spends 0.25 on the first move and hands 0.5 to the second. That one must
    // start from 100, a place the node reaches only within this frame, so halfway to 0.3 it stands
    // at 50.15.
    sequence()
        .then(moveXTo(node, 100, 0.25f))
        .then(moveXTo(node, 0.3f, 1).ease(Ease::Linear))
        .with(scaleTo(node, 0.7f, 0.1f).ease(Ease::OutElastic));
    engine.frame(0.75);
    EXPECT_NEAR(node.position().x, 50.15f, 1e-3);
    // The frame runs far past the end and the comparisons are exact, so the last step has to set
    // the target itself and not a sum that rounds close to it.
    engine.frame(5);
    EXPECT_EQ(node.position().x, 0.3f);
    EXPECT_EQ(node.scale().x, 0.7f);
    EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(TweenTest, TweensEndWithTheirTargetsAndCallbacksWithTheirOwners) {
    Node& dying = node.add("dying");
    moveTo(dying, {9, 9}, 1).onComplete(&node, note("completed")).onKill(&node, note("killed"));
    moveTo(node, {1, 1}, 1).onComplete(&dying, note("dead owner"));
    // By 0.5 the scaling is over and the loop sits in its wait, so nothing is moving the dying
    // node when it goes. The loop must still end, or the final count would not be 0.
    sequence().then(scaleTo(dying, 2.0f, 0.1f)).wait(1).loops(kForever);
    // Only the step on the dead node drops out. The call behind it has a living owner and still
    // runs.
    sequence().then(scaleTo(dying, 2.0f, 1)).call(&node, note("sequence went on"));
    run(0.5);
    dying.destroy();
    run(1);
    EXPECT_THAT(events, ElementsAre("killed", "sequence went on"));
    EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
    const Sequence steps = sequence();
    steps.then(moveXTo(node, 1, 0.1f).onComplete(&node, [steps] { steps.kill(); }))
        .then(moveXTo(node, 2, 0.1f))
        .onComplete(&node, note("completed"))
        .onKill(&node, note("killed"));
    // One second is enough for both moves of 0.1, so x stays at 1 only if the kill takes effect in
    // the middle of the frame.
    engine.frame(1);
    EXPECT_EQ(node.position().x, 1);
    EXPECT_THAT(events, ElementsAre("killed"));
    EXPECT_FALSE(steps.isActive());
}

TEST_F(TweenTest, ACallbackMayUnloadTheScene) {
    engine.defineScene(1, "next", [](Node&) {});
    sequence()
        .call(&node, [this] { engine.loadScene(1); })
        .then(moveXTo(node, 5, 1))
        .call(&node, note("too late"));
    // Two seconds would cover the move and the last call, had the sequence outlived its scene.
    run(2);
    EXPECT_EQ(engine.sceneNumber(), 1);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_EQ(engine.tweenCount(), 0);
}

TEST_F(TweenTest, CompletingAllRunsCallbacksInOrderAndLeavesEndlessLoopsAlone) {
    const Tween endless = rotateTo(node, 360, 1).loops(kForever);
    // The inserted move ends at 0.5 + 0.5 = 1 and the long one at 2. So "short" precedes "long"
    // although it was added later, and the long move sets x last, to 5 and not 9.
    sequence()
        .then(moveXTo(node, 5, 2).onComplete(&node, note("long")))
        .insert(0.5f, moveXTo(node, 9, 0.5f).onComplete(&node, note("short")))
        .callAt(0, &node, [] { completeAllTweens(); })
        .onComplete(&node, note("sequence"));
    hold(node, 1).delay(3).onComplete(&node, note("younger"));
    completeAllTweens();
    // The nested request completes the younger tween first, and its own sequence only once.
    EXPECT_THAT(events, ElementsAre("younger", "short", "long", "sequence"));
    EXPECT_EQ(node.position().x, 5);
    EXPECT_TRUE(endless.isActive());
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    Node& swinging = node.add("swinging");
    sequence().then(moveXTo(node, 10, 1).ease(Ease::Linear)).call(&node, note("pass")).loops(3);
    sequence()
        .then(moveXTo(swinging, 10, 0.5f).ease(Ease::Linear))
        .then(moveXTo(swinging, 30, 0.5f).ease(Ease::Linear))
        .loops(2, Loop::Yoyo);
    // After 1.25 seconds the first node is a quarter into its second pass, at 2.5. The other has
    // turned at 30 and spent 0.25 of the 0.5 seconds back to 10, so it is at 20.
    engine.frame(1.25);
    EXPECT_FLOAT_EQ(node.position().x, 2.5f);
    EXPECT_FLOAT_EQ(swinging.position().x, 20);
    // Two passes end inside this one frame and each must still make its call, which gives three in
    // all.
    engine.frame(9);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(swinging.position().x, 0);
}

TEST_F(TweenTest, RelativeMovesAddUpAndOnlyUnscaledOnesRunInAPause) {
    moveBy(node, {10, 0}, 1).unscaled();
    moveBy(node, {5, 5}, 1);
    engine.setTimeScale(0);
    run(1);
    EXPECT_NEAR(node.position().x, 10, 1e-3);
    engine.setTimeScale(1);
    // The scaled move adds its 5 to the 10 gained during the pause. Had it aimed at a target fixed
    // on creation, it would end at 5.
    run(1);
    EXPECT_NEAR(node.position().x, 15, 1e-3);
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPaceAndACurvePassesThroughItsKeys) {
    // The path is 100 + 300 = 400 long, so half the time covers 200: the whole first leg and 100
    // of the second. Equal time for each leg would stop at the corner.
    moveAlong(node, {{100, 0}, {100, 300}}, 1).ease(Ease::Linear);
    engine.frame(0.5);
    EXPECT_EQ(node.worldPosition(), Vec2(100, 100));

    const Curve pulse{{0, 0}, {0.5f, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(pulse.evaluate(0.5f), 1);
    // The curve may not rise above its middle key just after passing it. Beyond the last key it
    // holds that key's value, and two keys alone make a straight line.
    EXPECT_LT(pulse.evaluate(0.6f), 1);
    EXPECT_FLOAT_EQ(pulse.evaluate(7), 0);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 10}}).evaluate(0.3f), 3);
}

} // namespace
} // namespace vialmix

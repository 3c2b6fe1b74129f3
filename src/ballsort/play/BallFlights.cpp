/*
 * Moves balls between the stacks at once and lets their pictures follow. `play` numbers the move,
 * passes each ball from the origin to the target and gives it a sequence of its own with a
 * staggered start. A hold as long as the last ball's way then calls `finish`. Between the two,
 * `target.incoming` counts the moves that are still on their way to that bottle.
 */
#include "ballsort/play/BallFlights.h"

#include <algorithm>

#include "ballsort/board/BallBoard.h"
#include "ballsort/board/SpecialBottle.h"
#include "ballsort/play/BallLevel.h"
#include "core/audio/ControlSound.h"
#include "engine/tween/Tweens.h"

namespace vialmix {
namespace {

constexpr float kStartDelay = 0.01f;
/// An undo waits for the bottles that turn back.
constexpr float kStartDelayAfterFlip = 0.09f;
constexpr float moveToUpTime = 0.2f;
constexpr float moveTime = 0.1f;
constexpr float moveToDownTime = 0.5f;
/// How long each ball of a run waits before it leaves.
constexpr std::array<float, kTubeCapacity> kMoveWaits{0, 0, 0.2f, 0.3f};
// In both tables no wait is shorter than the one before it, so the last ball's landing ends the
// whole move.
constexpr std::array<float, kTubeCapacity> kUndoWaits{0, 0.1f, 0.25f, 0.3f};

} // namespace

// The stacks change before anything flies, so that the next tap is judged against the new ones.
void BallFlights::play(int channel, const MoveSave& move, bool isUndo) {
    Bottle& origin = *board_.bottles[move.originBottle];
    Bottle& target = *board_.bottles[move.targatBottle];
    const int number = countMove(isUndo);
    const float delay = isUndo && CheckIsNeedFlip() ? kStartDelayAfterFlip : kStartDelay;
    // Reads the lifted flag and clears it in one step. If it was set, the first ball skips its
    // rise, while the balls below it still have to make theirs.
    const bool wasLifted = std::exchange(origin.isThisUp, false);
    origin.MoveOutBall();
    ++target.incoming;

    float lastLanding = 0;
    for (int order = 0; order < move.moveCount; ++order) {
        Ball& ball = *origin.balls.Pop();
        // The target's length is read before the push, so it is the index of the free place: with
        // two balls there, the next rests at points_ball[2].
        const Flight flight{
            .wait = delay + (isUndo ? kUndoWaits : kMoveWaits)[order],
            .rises = order > 0 || !wasLifted,
            .isFirst = order == 0,
            .originMouth = origin.point_up->worldPosition(),
            .targetMouth = target.point_up->worldPosition(),
            .restPosition = target.points_ball[target.balls.Length()]->worldPosition()};
        target.balls.Push(&ball);
        lastLanding = fly(ball, flight);
    }
    origin.SetWh();

    // `number` is captured because another move may change flipMoveCount before this one lands.
    keep(hold(this, lastLanding).onComplete(this, [this, channel, &target, isUndo, number] {
        finish(channel, target);
        if (!isUndo) {
            SpecialBottle::Flip.emit(number);
        }
    }));
}

int BallFlights::countMove(bool isUndo) {
    // A move returns the raised count and an undo the count before it is lowered, so both name the
    // same move: from 4, a move gives 5, and its undo gives 5 again and leaves 4.
    const int number = isUndo ? flipMoveCount-- : ++flipMoveCount;
    SpecialBottle::FlipCantSelect.emit(number);
    if (isUndo) {
        // An undo emits Flip before its balls fly, whereas `play` emits it for a move only after
        // the landing.
        SpecialBottle::Flip.emit(number);
    }
    SpecialBottle::FlipUpdateImg.emit(flipMoveCount);
    return number;
}

bool BallFlights::CheckIsNeedFlip() const {
    const auto flips = [](const Bottle* bottle) { return bottle->bottleType == BottleType::flip; };
    return level_.bottleType == BottleType::flip &&
           std::ranges::any_of(board_.shownBottles(), flips);
}

float BallFlights::fly(Ball& ball, const Flight& flight) {
    Node& node = ball.node();
    const auto pose = [&ball](Lm_Move_Type type) {
        return [&ball, type] { ball.SetMoveType(type); };
    };
    // The first ball of a move takes 0.01 + 0.2 + 0.1 + 0.5 = 0.81 seconds if it has to rise, and
    // 0.61 if it is already lifted.
    const Sequence way = sequence().wait(flight.wait);
    if (flight.rises) {
        if (flight.isFirst) {
            way.call(ControlSound::instance.get(), &ControlSound::PlaySoundLmUp);
        }
        way.call(&ball, pose(Lm_Move_Type::MoveUp))
            .then(moveWorldTo(node, flight.originMouth, moveToUpTime).ease(Ease::Linear));
    }
    // A ball whose lift was cut short still leaves through the mouth, not through the glass.
    way.call(&ball, pose(Lm_Move_Type::Stay))
        .then(
            moveAlong(node, {flight.originMouth, flight.targetMouth}, moveTime).ease(Ease::Linear))
        .call(&ball, pose(Lm_Move_Type::MoveDown));
    if (flight.isFirst) {
        way.call(ControlSound::instance.get(), &ControlSound::PlaySoundLmDown);
    }
    way.then(moveWorldTo(node, flight.restPosition, moveToDownTime).ease(Ease::Linear))
        .call(&ball, pose(Lm_Move_Type::Stay));

    node.moveToFront();
    ball.startMotion(way);
    return way.remaining();
}

void BallFlights::finish(int channel, Bottle& target) {
    // The count and the channel are given back before the bottle's own checks, so whatever those
    // set off finds this move over.
    --target.incoming;
    release(channel);
    target.MoveInBallOver();
    target.IsCloseMask();
}

void BallFlights::landAll() {
    // The balls go to their ends first, because ending the holds runs `finish`, which treats them
    // as landed.
    for (const Ball* ball : board_.AllBalls) {
        ball->finishMotion();
    }
    MoveChannels::landAll();
}

} // namespace vialmix

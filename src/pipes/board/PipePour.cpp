/*
 * Runs a pour from one pipe to another, or cuts it short. PourWater marks both pipes busy and
 * builds one sequence of flight, flow and return, whose callbacks hand the water over and then
 * release the target. The source's count drops while the sequence is built and the target's rises
 * when the flow starts; tweens only bring the picture up to those counts. A target can receive
 * from several pipes and keeps them in pouringPipes until their flows end.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/PipeManager.h"
#include "pipes/board/PourMotion.h"
#include "pipes/board/Water.h"
#include "pipes/board/WaterColumn.h"
#include "platform/Log.h"
#include "ui/water/WaterEffects.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

constexpr float kWaveSeconds = 0.2f;
constexpr float kCalmSeconds = 0.3f;
/// Units added to the height of the bottom run, which in a tilted glass only fills a corner.
constexpr float kCornerAllowance = 0.5f;

} // namespace

bool Pipe::isMoving() const {
    return status == PipeStatusEnum::Preparing || status == PipeStatusEnum::Pouring ||
           status == PipeStatusEnum::Returning;
}

// The tilts follow from the units before and after. With 3 units of which 2 pour, the pipe starts
// at 56 degrees and ends at 81, both negative when the target is on the right.
void Pipe::PrepareToPour(int n) {
    const int units = GetTotalCount();
    const bool targetIsRight = pipeManager.TargetPipe->node().worldPosition().x > 0;
    PourWater(PourMotion::choose(units, units - n, pipeManager.pourPivotX, targetIsRight), n);
}

void Pipe::PourWater(const PourMotion& motion, int n) {
    backTime = pipeManager.returnTime;
    pourCount = n;
    target = pipeManager.TargetPipe;
    tapGroup->setBlocksRaycasts(false);
    halt();
    ResetWater();
    MoveToFront();
    pipeManager.pourStarted.emit({Id, target->Id, n});

    pipeManager.SellectedPipe = nullptr;
    pipeManager.TargetPipe = nullptr;
    status = PipeStatusEnum::Preparing;
    target->status = PipeStatusEnum::Receiving;
    target->pouringPipes.push_back(this);

    pourSq = sequence();
    // The flight comes first because addFlow lowers the count from which the flight reckons its
    // heights.
    addFlight(motion);
    addFlow(motion);
    addReturn(toTime + flowTime(n));
    pourSq.onComplete(this, &Pipe::OnBackToInitPos);
}

void Pipe::addFlight(const PourMotion& motion) {
    Water& bottom = *container.back();
    const float allowance = pipeManager._UnitHeight * kCornerAllowance;
    const float height = pipeManager._UnitHeight * static_cast<float>(GetTotalCount()) + allowance;
    const float wall = (node().size().x - maskImage->node().size().x) / 2;
    const float lipInset = pipeManager.pourPivotX * node().size().x - wall;

    pourSq.then(rotateTo(node(), motion.angle1, toTime))
        .with(WaveShow(container.front()->Color, fromWaterMaterial))
        .with(moveWorldTo(node(), target->pouringPlace(), toTime))
        .with(pivotTo(node(), {motion.pivotX, 1}, toTime))
        .with(scaleYTo(column->waters, motion.scale1, toTime))
        .with(column->leanToLip(motion, lipInset, height, toTime))
        .with(bottom.ChangeHeight(bottom.restingHeight() + allowance, toTime));
}

void Pipe::addFlow(const PourMotion& motion) {
    const float seconds = flowTime(pourCount);
    const Tween drain = container.front()
                            ->ChangeCount(-pourCount, seconds)
                            .onStart(this, &Pipe::OnPourStart)
                            .onComplete(this, &Pipe::OnPourComplete);
    pourSq.insert(toTime, drain)
        .insert(toTime, rotateTo(node(), motion.angle2, seconds))
        .insert(toTime, scaleYTo(column->waters, motion.scale2, seconds))
        .insert(toTime + seconds - kWaveSeconds, WaveQuit(kWaveSeconds));
}

void Pipe::addReturn(float start) {
    // A lone run is left out: the drain already brings it to its resting height, and it is removed
    // if it empties.
    if (Water* bottom = container.back(); bottom != container.front()) {
        pourSq.insert(start, bottom->ChangeHeight(bottom->restingHeight(), backTime));
    }
    pourSq.insert(start, scaleTo(column->waters, 1, backTime))
        .insert(start, column->straighten(backTime))
        .insert(start, rotateTo(node(), 0, backTime))
        .insert(start, moveTo(node(), initPos, backTime))
        .insert(start, pivotTo(node(), Anchor::Top, backTime));
}

// Adds what is left of the target's own way to its resting place: if it still stands 30 too high,
// the aim is 30 lower.
Vec2 Pipe::pouringPlace() const {
    // A pipe that was lowered a moment ago is still on its way down.
    return pourPos->worldPosition() + node().parent()->toWorld(initPos) - node().worldPosition();
}

void Pipe::OnPourStart() {
    status = PipeStatusEnum::Pouring;
    column->holdAtLip(true);
    playPourSound(pourCount);
    target->ReceiveWater(pourCount, *this);
}

// The source's top run is still in its container here, even at count 0, so an empty target can
// take its type.
void Pipe::ReceiveWater(int n, const Pipe& source) {
    Water& run =
        container.empty() ? AddWater(source.container.front()->Type, 0) : *container.front();
    waterLine->show(run.Color, maskImage->node().size().y);

    // The time left is read before the kill. With 0.8 s left of an earlier flow and 0.5 s for this
    // one, the joint rise takes 0.8 s.
    const float seconds = std::max(receivingSq.remaining(), flowTime(n));
    receivingSq.kill();
    receivingSq = sequence()
                      .then(run.ChangeCount(n, seconds))
                      .with(WaveShow(run.Color, toWaterMaterial))
                      .insert(flowTime(n) - kWaveSeconds, WaveQuit(kCalmSeconds));
}

void Pipe::OnPourComplete() {
    status = PipeStatusEnum::Returning;
    column->holdAtLip(false);
    tapGroup->setBlocksRaycasts(true);
    if (container.front()->Count == 0) {
        removeTopRun();
    }
    target->endFlowFrom(*this);
}

void Pipe::endFlowFrom(const Pipe& source) {
    std::erase(pouringPipes, &source);
    const auto flows = [](const Pipe* pipe) { return pipe->status == PipeStatusEnum::Pouring; };
    if (std::ranges::none_of(pouringPipes, flows)) {
        waterLine->hide();
    }
    // Pipes that are still preparing or pouring keep the target in Receiving; the last one to
    // finish completes and reports it.
    if (!pouringPipes.empty()) {
        return;
    }
    status = PipeStatusEnum::Normal;
    if (holdsOneFullRun()) {
        PipeCompleted();
    }
    pipeManager.targetFilled.emit();
}

void Pipe::OnBackToInitPos() {
    logError("AutoPlayCo  OnBackToInitPos");
    status = PipeStatusEnum::Normal;
    pipeManager.pipeReturned.emit();
}

void Pipe::StopPouringPipes() {
    // The loop ends because StopPipe on a listed pipe reaches endFlowFrom, which takes it off the
    // list.
    while (!pouringPipes.empty()) {
        pouringPipes.front()->StopPipe();
    }
    StopPipe();
}

// The status moves on through the checks: from Preparing, OnPourStart makes it Pouring and
// OnPourComplete makes it Returning, so the water still reaches the target and the return is still
// reported.
void Pipe::StopPipe() {
    if (status == PipeStatusEnum::Preparing) {
        OnPourStart();
        target->receivingSq.kill();
    }
    if (status == PipeStatusEnum::Pouring) {
        OnPourComplete();
    }
    // Tweens must be dead before the pose is set, or they would go on moving the pipe.
    halt();
    node().setPivot(Anchor::Top).setPosition(initPos).setRotation(0);
    column->reset();
    Wave->hideAtOnce();
    ResetWater();
    if (status == PipeStatusEnum::Returning) {
        OnBackToInitPos();
    }
}

void Pipe::halt() {
    selectTween.kill();
    pourSq.kill();
    receivingSq.kill();
}

Tween Pipe::WaveShow(Color colour, WaveLook material) const {
    return Wave->show(colour, material, kWaveSeconds);
}

Tween Pipe::WaveQuit(float seconds) const {
    return Wave->hide(seconds);
}

} // namespace vialmix

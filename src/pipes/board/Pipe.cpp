/*
 * Handles a pipe's taps, its stack of water runs, its skin and place, and its closing once it
 * holds one full run. A tap enters at `OnPointerDown`, which lifts, lowers or fills the pipe
 * according to its status and the board's `SellectedPipe`. Pipes share that pointer and
 * `TargetPipe` through the board, so a change made here decides what the next tap on another pipe
 * does. `container` and the nodes of the water column describe the same runs and have to change
 * together.
 */
#include "pipes/board/Pipe.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "core/audio/AudioManager.h"
#include "core/audio/ControlSound.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Particles.h"
#include "pipes/board/ColorHandler.h"
#include "pipes/board/PipeLayout.h"
#include "pipes/board/PipeManager.h"
#include "pipes/board/PipeView.h"
#include "pipes/board/Water.h"
#include "pipes/board/WaterColumn.h"
#include "platform/Log.h"
#include "platform/Reversed.h"
#include "ui/theme/Palette.h"

namespace vialmix {
namespace {

constexpr float kSelectSeconds = 0.2f;
constexpr float kStopperDrop = 90;
constexpr float kStopperSeconds = 0.35f;
/// The shadow is gone when the pipe is this far from its place.
constexpr float kShadowReach = 110;
/// The first child of the column is the surface.
constexpr int kTopRunIndex = 1;

} // namespace

// A pipe that is already lifted stands off its place, so its position must not become `initPos`.
void Pipe::onStart() {
    if (status == PipeStatusEnum::Normal) {
        initPos = node().position();
    }
}

// The shadow moves against the pipe's offset and so stays at `initPos`, divided by the scale
// because it is placed in the pipe's own space. A lift of 50 leaves an alpha of 1 - 50 / 110,
// about 0.55.
void Pipe::onLayout() {
    const Vec2 offset = node().position() - initPos;
    shadow->setAlpha(isMoving() ? 0 : std::max(0.0f, 1 - glm::length(offset) / kShadowReach));
    shadow->node().setPosition(-offset / node().scale());
}

// A tap on a receiving pipe first tries to add another pour; if none can start, it finishes the
// running ones at once. Preparing, pouring, returning and completed pipes ignore taps.
void Pipe::OnPointerDown() {
    logInfo("OnPointerDown -> ID:" + std::to_string(Id));
    if (status == PipeStatusEnum::Receiving) {
        if (!tryToReceive()) {
            StopPouringPipes();
        }
    } else if (status == PipeStatusEnum::Selected) {
        PipeCanceled();
    } else if (status == PipeStatusEnum::Normal) {
        if (pipeManager.SellectedPipe) {
            tryToReceive();
        } else if (!container.empty()) {
            PipeSelected();
        }
    }
}

// `TargetPipe` is set before the check because `CheckCanPour` reads it. After a refusal both board
// pointers are null again, so the next tap starts afresh.
bool Pipe::tryToReceive() {
    pipeManager.TargetPipe = this;
    if (pipeManager.CheckCanPour()) {
        pipeManager.StartPouring();
        return true;
    }
    pipeManager.lowerSelected();
    pipeManager.TargetPipe = nullptr;
    return false;
}

void Pipe::PipeSelected() {
    status = PipeStatusEnum::Selected;
    pipeManager.SellectedPipe = this;
    glideTo(initPos + Vec2(0, selectDis));
    pipeManager.pipeLifted.emit(*this);
}

// Also serves to reopen a completed pipe, which is why it hides the stopper. It clears the board's
// selection without comparing it with this pipe.
void Pipe::PipeCanceled() {
    pipeManager.SellectedPipe = nullptr;
    status = PipeStatusEnum::Normal;
    stopper->setActive(false);
    glideTo(initPos);
    pipeManager.pipeLowered.emit();
}

// The older tween is killed first, or two quick taps would leave two tweens pulling at the same
// position.
void Pipe::glideTo(Vec2 position) {
    selectTween.kill();
    selectTween = moveTo(node(), position, kSelectSeconds);
}

// Counts what is in `container` now, without the units in flight that `contents` adds.
int Pipe::GetTotalCount() const {
    int units = 0;
    for (const Water* run : container) {
        units += run->Count;
    }
    return units;
}

// Runs are stored top first but a tube is filled from the bottom, hence the reversal. Sources
// still in `Preparing` are added on top: 2 units here and a `pourCount` of 1 give 3.
Tube Pipe::contents() const {
    Tube tube;
    for (const Water* run : Reversed(container)) {
        tube.push(run->Type, run->Count);
    }
    for (const Pipe* source : pouringPipes) {
        if (source->status == PipeStatusEnum::Preparing) {
            tube.push(source->container.front()->Type, source->pourCount);
        }
    }
    return tube;
}

Water& Pipe::newWater(int type, int count) {
    Water& run = spawnWater(*column->waters, pipeManager);
    run.SetType(type);
    run.SetColor(pipeManager.ColorHandler->colorOf(type));
    run.SetCount(count);
    return run;
}

Water& Pipe::AddWater(int type, int count) {
    return *container.emplace_back(&newWater(type, count));
}

Water& Pipe::InsertWater(int type, int count) {
    Water& run = newWater(type, count);
    // The surface keeps child index 0, so the top run is child 1 in the column but element 0 in
    // `container`.
    run.node().setSiblingIndex(kTopRunIndex);
    container.insert(container.begin(), &run);
    return run;
}

// Merges with a top run of the same type, so 2 units plus 1 become one run of 3; another type or
// an empty pipe gets a new run. Room is not checked here.
void Pipe::putUnits(int type, int count) {
    if (!container.empty() && container.front()->Type == type) {
        container.front()->SetCount(container.front()->Count + count);
    } else {
        InsertWater(type, count);
    }
}

// Needs a pipe that is not empty, and touches the top run alone. From a run of 3, taking 2 leaves
// 1, while taking 3 or more removes the run without reaching the one below.
void Pipe::takeUnits(int count) {
    Water& top = *container.front();
    if (count < top.Count) {
        top.SetCount(top.Count - count);
    } else {
        removeTopRun();
    }
}

void Pipe::removeTopRun() {
    container.front()->node().destroy();
    container.erase(container.begin());
}

void Pipe::ResetWater() {
    std::ranges::for_each(container, &Water::UpdateWaterHeight);
}

void Pipe::ClearWater() {
    PipeCanceled();
    while (!container.empty()) {
        removeTopRun();
    }
}

void Pipe::SetPipeImage(const Sprite& pipeSprite, const Sprite& maskSprite) {
    node().setSize(pipeSprite.size());
    pipeImage->setSprite(pipeSprite).setNativeSize();
    maskImage->setSprite(maskSprite).setNativeSize();
    maskImage2->setSprite(maskSprite);
    // The pivot is the lip's share of the width on each side: at 0.1, a glass 200 wide has a mouth
    // of 160. The board's `pourPivotX` must therefore be up to date before this call.
    const float mouthWidth = (1 - 2 * pipeManager.pourPivotX) * pipeSprite.size().x;
    stopper->setSize({std::min(mouthWidth, maskSprite.size().x), stopper->size().y});
    ResetWater();
}

void Pipe::standAt(const PipePlace& place, float scale) {
    selectTween.kill();
    initPos = place.position;
    const float lift = status == PipeStatusEnum::Selected ? selectDis : 0;
    node().setPosition(initPos + Vec2(0, lift)).setScale(scale);
    // The tap areas of a row touch, so that a narrow glass is as easy to hit as a wide one.
    btntransform->setSize({place.spacing / scale - node().size().x, btntransform->size().y});
}

void Pipe::MoveToFront() {
    node().moveToFront();
}

bool Pipe::holdsOneFullRun() const {
    return container.size() == 1 && container.front()->Count == kTubeCapacity;
}

void Pipe::markCompleted() {
    status = PipeStatusEnum::Completed;
    stopper->setActive(true);
}

// The signal goes out before the status changes, so `Completed` is not yet set at that point. The
// pipe must hold water, since the burst takes the colour of its top run.
void Pipe::PipeCompleted() {
    pipeManager.pipeCompleted.emit();
    ControlSound::instance->Tip();
    markCompleted();

    killTweens(*stopper);
    stopper->setPosition({0, kStopperDrop});
    moveYTo(stopper, 0, kStopperSeconds).ease(Ease::OutBounce);
    particle->style.colors = {container.front()->Color, palette::kSunlight, palette::kGold, kWhite};
    particle->play();
    AudioManager::Instance()->PlaySE(AudioClipEnum::sfx_pipe_completed_1);
}

} // namespace vialmix

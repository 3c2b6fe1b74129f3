/*
 * Owns the pipes of the current level and answers the questions of the rules about them. `Init`
 * clears the old board and builds the new one from the level data, with the hidden template
 * supplying skin and scale. A tap in a pipe sets `SellectedPipe` and `TargetPipe`, then calls
 * `CheckCanPour` and `StartPouring` here. Checks go through `Pipe::contents`, so they see pours in
 * flight as arrived. A pipe's `Id` is its index in `Pipes`, which layout and undo rely on.
 */
#include "pipes/board/PipeManager.h"

#include <algorithm>

#include "core/services/analytics/FlurryManager.h"
#include "core/skins/SkinCtr.h"
#include "core/state/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "pipes/board/ColorHandler.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/PipeView.h"
#include "pipes/board/Water.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

/// Four units leave about a seventh of the glass free.
constexpr float kUnitShareOfMask = 0.213f;

} // namespace

void PipeManager::onWake() {
    logError("PipeManager.Awake!!!");
    MonoSingleton::onWake();
    ColorHandler = node().get<vialmix::ColorHandler>();
}

// The signal's argument is ignored; the skin is read again from the shop data.
void PipeManager::onStart() {
    SkinCtr::instance->applyPipeSkin.connect(
        this, [this](int) { SetPipesSkin(dataManager().ShopData.GetCurrentSkinData()); });
}

// Tweens are halted before their nodes are destroyed, as they would otherwise go on moving them.
// Both selection pointers are cleared because they may point to a pipe that is gone.
void PipeManager::Init() {
    for (Pipe* pipe : Pipes) {
        pipe->halt();
        pipe->node().setActive(false).destroy();
    }
    Pipes.clear();
    SellectedPipe = nullptr;
    TargetPipe = nullptr;
    SetPipes(dataManager().LevelData);
}

// The places come first because `placesFor` also scales the template, and `NewPipe` copies that
// scale. Pipes that start with one full run are closed last, without burst or signal.
void PipeManager::SetPipes(const LevelData& levelData) {
    const std::vector<PipePlace> places = placesFor(static_cast<int>(levelData.pipeDatas.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        NewPipe(places[i], levelData.pipeDatas[i]);
    }
    CheckInitCompletedPipe();
}

void PipeManager::AddNewEmptyPipe() {
    NewPipe({.spacing = intervalX}, {});
}

void PipeManager::RangePipes() {
    const std::vector<PipePlace> places = placesFor(static_cast<int>(Pipes.size()));
    for (Pipe* pipe : Pipes) {
        pipe->standAt(places[pipe->Id], PipeTemplate->node().scale().x);
    }
}

std::vector<PipePlace> PipeManager::placesFor(int count) {
    HandleScale(count);
    return PipeLayout{intervalX, intervalY, PipeTemplate->node().size().y}.places(count);
}

float PipeManager::HandleScale(int count) const {
    const float scale = PipeLayout::scaleFor(count);
    PipeTemplate->node().setScale(scale);
    return scale;
}

// The skin is set before `standAt`, which needs the node's size for the tap area. `AddWater`
// appends at the bottom, so the level data lists a pipe's runs from the top down.
Pipe& PipeManager::NewPipe(const PipePlace& place, const PipeData& pipeData) {
    Pipe& pipe = *node().spawn("Pipe", [this](Node& root) { buildPipe(root, *this); }).get<Pipe>();
    pipe.Id = static_cast<int>(Pipes.size());
    pipe.SetPipeImage(PipeTemplate->pipeImage->sprite(), PipeTemplate->maskImage->sprite());
    pipe.standAt(place, PipeTemplate->node().scale().x);
    for (const WaterData& run : pipeData.waterDatas) {
        pipe.AddWater(run.type, run.count);
    }
    return *Pipes.emplace_back(&pipe);
}

void PipeManager::CheckInitCompletedPipe() {
    for (Pipe* pipe : Pipes) {
        if (pipe->holdsOneFullRun()) {
            pipe->markCompleted();
        }
    }
}

// Both pointers must be set. Units on their way take up room: a target with 2 units and 1 in
// flight has one place left.
int PipeManager::pourableUnits() const {
    return movableUnits(SellectedPipe->contents(), TargetPipe->contents());
}

bool PipeManager::CheckCanPour() const {
    return SellectedPipe && TargetPipe && pourableUnits() > 0;
}

void PipeManager::StartPouring() {
    SellectedPipe->PrepareToPour(pourableUnits());
}

// The test for an empty board is needed because `all_of` is true for no pipes. A full run counts
// once its pipe is marked `Completed`, not before.
bool PipeManager::CheckWin() const {
    const auto isDone = [](const Pipe* pipe) {
        return pipe->status == PipeStatusEnum::Completed || pipe->contents().empty();
    };
    return !Pipes.empty() && std::ranges::all_of(Pipes, isDone);
}

bool PipeManager::CheckLose() const {
    return contents().isDeadEnd();
}

bool PipeManager::CheckCanUseTool() const {
    return std::ranges::none_of(Pipes, &Pipe::isMoving);
}

Board PipeManager::contents() const {
    Board board;
    for (const Pipe* pipe : Pipes) {
        board.tubes.push_back(pipe->contents());
    }
    return board;
}

// Turns each group of four round, so 1, 2, 0, 0 becomes 0, 0, 2, 1. The loop relies on the cell
// count being a multiple of `kTubeCapacity`.
std::vector<int> PipeManager::PipesToIntArr() const {
    std::vector<int> cells = contents().cells();
    for (auto pipe = cells.begin(); pipe != cells.end(); pipe += kTubeCapacity) {
        std::reverse(pipe, pipe + kTubeCapacity);
    }
    return cells;
}

void PipeManager::lowerSelected() const {
    if (SellectedPipe) {
        SellectedPipe->PipeCanceled();
    }
}

// Lowering comes first, since it clears `SellectedPipe`, which the next pipe then sets to itself.
// The exchange leaves no target behind.
void PipeManager::ChangeSelected() {
    lowerSelected();
    if (Pipe* next = std::exchange(TargetPipe, nullptr)) {
        next->PipeSelected();
    }
}

// Pipes on their way out or flowing have no branch of their own: they are finished through the
// pipe that receives them.
void PipeManager::finishPours() {
    for (Pipe* pipe : Pipes) {
        if (pipe->status == PipeStatusEnum::Receiving) {
            pipe->StopPouringPipes();
        } else if (pipe->status == PipeStatusEnum::Returning) {
            pipe->StopPipe();
        }
    }
}

// Suits the newest move, as it takes from the target's top run. The type is read before
// `takeUnits`, which may remove that run: undoing 2 units from a run of 3 leaves 1. Cancelling
// both pipes afterwards reopens a completed target.
void PipeManager::takeBack(const Move& move) {
    Pipe& source = *Pipes.at(move.from);
    Pipe& target = *Pipes.at(move.to);
    target.StopPipe();
    source.putUnits(target.container.front()->Type, move.count);
    target.takeUnits(move.count);
    source.PipeCanceled();
    target.PipeCanceled();
}

void PipeManager::UpdateAllWater() {
    std::ranges::for_each(Pipes, &Pipe::ResetWater);
}

void PipeManager::SetPipesSkin(const PipeSkinData& pipeSkinData) {
    FlurryManager::Instance()->OnChangeBottle(pipeSkinData.id);
    SetPipesSkin(Sprite(pipeSkinData.pipeSprite), Sprite(pipeSkinData.maskSprite),
                 pipeSkinData.pourPivotX);
}

void PipeManager::SetPipesSkin(const Sprite& pipeSprite, const Sprite& maskSprite, float pivotX) {
    // A running pour would go on towards the heights of the old skin.
    finishPours();
    // The template goes first because this also updates the unit height and the pivot, which the
    // pipes on the board use when they take the new images.
    SetPipeTemplateSkin(pipeSprite, maskSprite, pivotX);
    for (Pipe* pipe : Pipes) {
        pipe->SetPipeImage(pipeSprite, maskSprite);
    }
}

void PipeManager::SetPipeTemplateSkin(const PipeSkinData& pipeSkinData) {
    SetPipeTemplateSkin(Sprite(pipeSkinData.pipeSprite), Sprite(pipeSkinData.maskSprite),
                        pipeSkinData.pourPivotX);
}

void PipeManager::SetPipeTemplateSkin(const Sprite& pipeSprite, const Sprite& maskSprite,
                                      float pivotX) {
    pourPivotX = pivotX;
    // A mask 500 high gives units of 106.5, so four of them fill 426.
    _UnitHeight = maskSprite.size().y * kUnitShareOfMask;
    PipeTemplate->SetPipeImage(pipeSprite, maskSprite);
}

} // namespace vialmix

#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "rules/Tube.h"
#include "ui/water/SurfaceWave.h"

namespace vialmix {

class CanvasGroup;
class Image;
class Mask;
class Particles;
class PipeManager;
class Sprite;
class Water;
class WaterColumn;
class WaterLine;
struct PipePlace;
struct PourMotion;

enum class PipeStatusEnum { Normal, Selected, Preparing, Receiving, Pouring, Returning, Completed };

/// One pipe with its runs of water. Its pivot is the middle of its mouth, and its lip while it
/// pours. The steps of a pour are in PipePour.cpp.
class Pipe : public Behaviour {
public:
    explicit Pipe(PipeManager& board) : pipeManager(board) {}

    // The parts, set by `buildPipe`.
    WaterColumn* column = nullptr;
    WaterLine* waterLine = nullptr;
    SurfaceWave* Wave = nullptr;
    Image* pipeImage = nullptr;
    /// The inside of the glass: its tint, and the mask that cuts the water to it.
    Image* maskImage = nullptr;
    Mask* maskImage2 = nullptr;
    Node* btntransform = nullptr;
    CanvasGroup* tapGroup = nullptr;
    /// Where a pipe that pours into this one brings its lip.
    Node* pourPos = nullptr;
    Particles* particle = nullptr;
    Node* stopper = nullptr;
    Image* shadow = nullptr;

    WaveLook fromWaterMaterial{.height = 6, .speed = -140};
    WaveLook toWaterMaterial{.height = 13, .speed = 220};
    float selectDis = 50;
    /// Seconds: to reach the target, for each unit to flow, and to return.
    float toTime = 0.2f;
    float pourTime = 0.6f;
    float backTime = 0.2f;

    /// Its index on the board.
    int Id = 0;
    PipeStatusEnum status = PipeStatusEnum::Normal;
    /// The top run first.
    std::vector<Water*> container;
    Vec2 initPos{0, 0};

    // Taps.
    void OnPointerDown();
    void PipeSelected();
    void PipeCanceled();

    // The water.
    int GetTotalCount() const;
    /// What it holds once the pours that are flying to it have arrived.
    Tube contents() const;
    /// A new bottom run, and a new top run.
    Water& AddWater(int type, int count);
    Water& InsertWater(int type, int count);
    /// Changes the top at once, without a pour.
    void putUnits(int type, int count);
    void takeUnits(int count);
    void ResetWater();
    void ClearWater();

    // Looks and place.
    void SetPipeImage(const Sprite& pipeSprite, const Sprite& maskSprite);
    void standAt(const PipePlace& place, float scale);
    void MoveToFront();
    /// Closes a pipe that holds one full run: quietly, or with the burst and its sound.
    void markCompleted();
    void PipeCompleted();
    bool holdsOneFullRun() const;

    // Pouring.
    /// It is away from its place for a pour of its own.
    bool isMoving() const;
    /// Pours `n` units into the board's `TargetPipe`.
    void PrepareToPour(int n);
    /// Finishes every pour into this pipe at once.
    void StopPouringPipes();
    /// Finishes its own pour at once, and comes to rest.
    void StopPipe();
    /// Ends its tweens where they stand, for a pipe that leaves the board.
    void halt();

private:
    void onStart() override;
    void onUpdate(float) override { requestLayout(); }
    void onLayout() override;

    Water& newWater(int type, int count);
    void removeTopRun();
    /// Pours the lifted pipe into this one, or else lowers it. True when the pour starts.
    bool tryToReceive();
    void glideTo(Vec2 position);

    void PourWater(const PourMotion& motion, int n);
    void addFlight(const PourMotion& motion);
    void addFlow(const PourMotion& motion);
    void addReturn(float start);
    Vec2 pouringPlace() const;
    void OnPourStart();
    void OnPourComplete();
    void OnBackToInitPos();
    void ReceiveWater(int n, const Pipe& source);
    void endFlowFrom(const Pipe& source);
    Tween WaveShow(Color colour, WaveLook material) const;
    Tween WaveQuit(float seconds) const;
    float flowTime(int units) const { return pourTime * static_cast<float>(units); }

    PipeManager& pipeManager;
    /// The pipes that are flying to this one or flowing into it, in the order of their pours.
    std::vector<Pipe*> pouringPipes;
    Pipe* target = nullptr;
    int pourCount = 0;
    Tween selectTween;
    Sequence pourSq;
    Sequence receivingSq;
};

} // namespace vialmix

#pragma once

#include <vector>

#include "core/state/MonoSingleton.h"
#include "engine/scene/Signal.h"
#include "pipes/board/PipeLayout.h"
#include "rules/Board.h"

namespace vialmix {

class ColorHandler;
class Pipe;
class Sprite;
struct LevelData;
struct PipeData;
struct PipeSkinData;

/// The board of pipes. It knows the rules but not the level's outcome: it reports what happens on
/// it through its signals, and the controller decides what follows.
class PipeManager : public MonoSingleton<PipeManager> {
public:
    static constexpr float kUsualReturnTime = 0.2f;

    /// Hidden. New pipes take its skin and its scale.
    Pipe* PipeTemplate = nullptr;
    /// By `Id`. They live until the next `Init`.
    std::vector<Pipe*> Pipes;
    Pipe* SellectedPipe = nullptr;
    Pipe* TargetPipe = nullptr;
    float intervalX = 230;
    float intervalY = 600;
    /// These two follow the skin.
    float _UnitHeight = 100;
    float pourPivotX = 0.1f;
    /// Seconds in which a pipe that starts to pour now will fly back.
    float returnTime = kUsualReturnTime;
    vialmix::ColorHandler* ColorHandler = nullptr;

    Signal<const Pipe&> pipeLifted;
    Signal<> pipeLowered;
    Signal<Move> pourStarted;
    /// The last flow into a pipe has ended.
    Signal<> targetFilled;
    Signal<> pipeCompleted;
    /// A pouring pipe is back at rest.
    Signal<> pipeReturned;

    // Building.
    /// Replaces the board by that of the data manager's level.
    void Init();
    void SetPipes(const LevelData& levelData);
    /// Appends a pipe; `RangePipes` then finds room for it.
    void AddNewEmptyPipe();
    void RangePipes();
    /// The scale of a board of `count` pipes, which the template takes.
    float HandleScale(int count) const;
    Pipe& NewPipe(const PipePlace& place, const PipeData& pipeData);
    void CheckInitCompletedPipe();

    // The rules. Units on their way count in the pipe to which they go.
    bool CheckCanPour() const;
    void StartPouring();
    bool CheckWin() const;
    /// No whole run can move. Ask only while no pipe moves.
    bool CheckLose() const;
    /// False while any pipe is away for a pour.
    bool CheckCanUseTool() const;
    Board contents() const;
    /// Four cells for each pipe, from its top down; 0 for a free place.
    std::vector<int> PipesToIntArr() const;

    // Changes from outside.
    void lowerSelected() const;
    void ChangeSelected();
    /// Ends every pour at once, with all that follows from it.
    void finishPours();
    /// Returns a finished pour's units to where they came from.
    void takeBack(const Move& move);
    void UpdateAllWater();

    // Skins.
    void SetPipesSkin(const PipeSkinData& pipeSkinData);
    void SetPipesSkin(const Sprite& pipeSprite, const Sprite& maskSprite, float pivotX);
    /// Pipes that are already on the board keep their look.
    void SetPipeTemplateSkin(const PipeSkinData& pipeSkinData);
    void SetPipeTemplateSkin(const Sprite& pipeSprite, const Sprite& maskSprite, float pivotX);

private:
    void onWake() override;
    void onStart() override;
    /// Also scales the template for that many pipes.
    std::vector<PipePlace> placesFor(int count);
    int pourableUnits() const;
};

} // namespace vialmix

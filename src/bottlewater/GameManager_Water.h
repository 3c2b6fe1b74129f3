#pragma once

#include "ballsort/shared/BottleHud.h"
#include "ballsort/shared/UndoHistory.h"
#include "bottlewater/board/WaterBoard.h"
#include "bottlewater/play/WaterLevel.h"
#include "engine/scene/Behaviour.h"
#include "ui/game/Game.h"

namespace vialmix {

class WaterBoosters;
class WaterPours;
class WaterReferee;
class WaterTaps;

/// The controller of the bottle game, which plays the ball game's levels with water. It starts the
/// levels, and holds the parts that play them.
class GameManager_Water final : public Behaviour, public Game {
public:
    static inline Handle<GameManager_Water> instance;

    WaterLevel level;
    WaterBoard board;
    UndoHistory history;
    BottleHud hud;

    WaterTaps* taps = nullptr;
    WaterPours* pours = nullptr;
    WaterReferee* referee = nullptr;
    WaterBoosters* boosters = nullptr;

    /// With `isPreLoad` it builds even a level that belongs to the ball scene.
    void Play(bool isRestart, bool isPreLoad);
    void Restart() { Play(true, false); }
    /// Lays the board out for its number of bottles, and hands it to the player.
    void SetBottleSize();

    GameKind kind() const override { return GameKind::Bottles; }
    PlayMode mode() const override { return PlayMode::Normal; }
    int wins() const override;
    void startLevel() override { Play(false, false); }
    void unblockTaps() override;
    void addUndos(int count) override;
    void refillUndos() override;
    void grantContainer() override;
    void grantTutorialContainer() override;
    void skipLevel() override;
    Node* toolButton(BoostType tool) const override { return hud.buttonOf(tool); }
    Node* containerNode(int index) const override { return board.places.nodeOfBottle(index); }
    BoardSnapshot snapshot() const override;
    void setMoveHints(bool on) override;
    void forceWin() override;

    // This game has no replay of the solution.
    bool isReplaying() const override { return false; }
    void grantReplay() override {}
    void leaveReplay() override {}

private:
    void onEnable() override;
    void onStart() override { startLevel(); }
    /// The level-start hook: at most one prompt.
    void FirstSetBall_IE();

    /// The scene's first level start shows no prompt.
    bool isDonotShowView = true;
};

} // namespace vialmix

#pragma once

#include <vector>

#include "core/state/Boosters.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

enum class GameKind { Pipes, Balls, Bottles };
enum class PlayMode { Normal, Daily, Battle, Bonus };

/// The board as the rules see it, which is ahead of the picture while something moves.
struct BoardSnapshot {
    int level = 0;
    /// In the level's order; colours from 1, bottom first. Units on their way count where they go.
    std::vector<std::vector<int>> tubes;
    int lifted = 0; ///< Counted from 1; 0 for none.
    bool moving = false;
};

/// The game that is being played, as the shared views, the rewards and the driver see it. Each game
/// scene holds exactly one controller that implements it.
class Game {
public:
    /// None outside the game scenes.
    static Game* current();
    static bool currentIs(GameKind kind);

    virtual GameKind kind() const = 0;
    virtual PlayMode mode() const = 0;
    /// The stored solution is being played back.
    virtual bool isReplaying() const = 0;
    /// Levels won since the scene was loaded.
    virtual int wins() const = 0;

    /// Starts the current level afresh, which after a win is the next one.
    virtual void startLevel() = 0;
    /// Lifts the blocker that the controller put over the screen.
    virtual void unblockTaps() = 0;

    // Boosters that have been paid for.

    virtual void addUndos(int count) = 0;
    /// The reward of an undo ad.
    virtual void refillUndos() = 0;
    virtual void grantContainer() = 0;
    /// The free container of the fourth tutorial.
    virtual void grantTutorialContainer() { grantContainer(); }
    virtual void grantReplay() = 0;
    virtual void skipLevel() = 0;
    /// The view that follows a stopped or finished replay has closed: the player takes over.
    virtual void leaveReplay() = 0;

    /// The booster's button, to which prizes fly and tutorials point; none if the game lacks it.
    virtual Node* toolButton(BoostType tool) const = 0;
    /// The tap target of a container, counted from 0 in the level's order; none past the last.
    virtual Node* containerNode(int index) const = 0;
    virtual BoardSnapshot snapshot() const = 0;

    /// Enters or leaves battle mode and swaps the buttons; starts no level.
    virtual void setBattleMode(bool /*on*/) {}
    /// The match has been booked.
    virtual void endBattle() {}
    /// The player switched the move hints in the settings.
    virtual void setMoveHints(bool /*on*/) {}
    /// Wins the level at once, for the developer buttons.
    virtual void forceWin() = 0;

protected:
    virtual ~Game() = default;

    /// Call when the controller wakes; it stays current for as long as it lives.
    void becomeCurrent(const Behaviour& controller);
};

} // namespace vialmix

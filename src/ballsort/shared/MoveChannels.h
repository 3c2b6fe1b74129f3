#pragma once

#include <array>
#include <vector>

#include "core/state/MoveSave.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// The three channels on which moves are shown side by side. A game says how one move looks.
class MoveChannels : public Behaviour {
public:
    /// Covers the booster buttons while anything moves.
    Node* downBtnMask = nullptr;
    /// Moves that have begun and not yet finished.
    int nowMoveCount = 0;
    Signal<> moveStarted;

    /// Plays the move, or its reverse, on the first free channel; on the first when all are busy.
    void start(const MoveSave& move, bool isUndo);
    void MoveAct_1(const MoveSave& move, bool isUndo) { startOn(0, move, isUndo); }
    void MoveAct_2(const MoveSave& move, bool isUndo) { startOn(1, move, isUndo); }
    void MoveAct_3(const MoveSave& move, bool isUndo) { startOn(2, move, isUndo); }

    bool move1() const { return busy_[0]; }
    bool move2() const { return busy_[1]; }
    bool move3() const { return busy_[2]; }

    /// Brings every move to its end now, with all that a landing causes.
    virtual void landAll();
    /// Forgets every move, for a board that is about to be built anew.
    void abandonAll();

protected:
    /// Changes the containers at once and starts the motion, which ends in `release(channel)`.
    /// `move` has already been turned round for an undo.
    virtual void play(int channel, const MoveSave& move, bool isUndo) = 0;
    void release(int channel);
    /// `run` ends when its move has been shown; `landAll` and `abandonAll` reach it.
    void keep(Tween run);

private:
    void startOn(int channel, MoveSave move, bool isUndo);

    std::array<bool, 3> busy_{};
    std::vector<Tween> runs_;
};

} // namespace vialmix

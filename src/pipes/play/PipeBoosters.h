#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class GameManager_W;

/// Undo, the extra pipe and the answer: each is paid from its stock, or else asks for an ad.
class PipeBoosters : public Behaviour {
public:
    explicit PipeBoosters(GameManager_W& game) : game_(game) {}

    /// For a level start: five undos, and no pipe added.
    void reset();

    void OnUndoButtonDown();
    void UndoIncrease(int count);
    void UndoDecrease(int count) { UndoIncrease(-count); }
    void OnUndoRwdADEnd();

    /// One extra pipe a level.
    void OnAddPipeButtonDown();
    void AddPipeIncrease(int count);
    void AddPipeDecrease(int count) { AddPipeIncrease(-count); }
    /// Adds one to the stock and uses it at once.
    void OnAddPipeRwdADEnd();
    /// The tutorial's free pipe.
    void AddPipe_Guide() { OnAddPipeRwdADEnd(); }
    /// Puts the extra pipe on the board without payment.
    void addPipe();
    bool PipeAdded() const { return pipeAdded; }
    void SetPipeAdded(bool added);

    void OnShowAnswerButtonDown() const;

private:
    GameManager_W& game_;
    bool pipeAdded = false;
};

} // namespace vialmix

#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class GameManager_W;

/// Plays the level's stored solution by tapping the pipes. However it ends, the level then starts
/// again for the player.
class AnswerPlayback : public Behaviour {
public:
    explicit AnswerPlayback(GameManager_W& game) : game_(game) {}

    /// Keeps the player's taps off the board meanwhile.
    Node* boardBlocker = nullptr;

    bool AutoPlay = false;
    /// The last pour is back at rest, so the next may start.
    bool AutoPlayNext = false;

    /// The first three levels offer none.
    bool hasAnswer() const;
    /// The answer of the current level has been paid for.
    bool IsAlreadyTip() const;
    /// The playback is over, and the level has not been handed back yet.
    bool isEnding() const { return ending_; }

    /// Opens the answer, which has been paid for.
    void OnShowAnswerRwdADEnd();
    void StartTipAct();
    void StartDCAutoPlay();
    /// Pauses or resumes.
    void ZtTipAct();

    // The ways out.
    /// The playback has solved the board.
    void finish();
    /// With the toast, and a restart soon after.
    void EndDCAutoPlay_btn();
    void PassTipAct();
    /// With the view whose closing restarts the level.
    void StopTipAct();
    /// Hands the level back to the player.
    void InvokePassTip();
    /// Stops both routines.
    void EndDCAutoPlay();
    /// For a level start: leaves nothing of a playback behind.
    void reset();

private:
    Routine AutoPlayCo();
    Routine handBackLater();
    void beginEnding();
    void setPaused(bool paused);

    GameManager_W& game_;
    RoutineHandle autoPlayCo;
    RoutineHandle delayToEndDCAutoPlayCo;
    bool ending_ = false;
    bool paused_ = false;
};

} // namespace vialmix

#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class GameManager_W;
class Pipe;

/// The pipe game's share of the first four levels: the hand, the caption, and which tools show.
class PipeGuide : public Behaviour {
public:
    explicit PipeGuide(GameManager_W& game) : game_(game) {}

    /// Sets up the level's lesson on the board that has just been built. Not in a battle.
    void GuideHandler(int level);
    void HideGuide();
    /// A lesson ends with the level that it teaches.
    void levelWon();
    /// Shows the buttons that the first three levels keep hidden, once those are passed.
    void revealFeatures();

private:
    void onWake() override;
    bool isFirstLesson() const;
    void pointAt(int pipeId);
    void onPipeLifted(const Pipe& pipe);
    void onPipeLowered();

    GameManager_W& game_;
};

} // namespace vialmix

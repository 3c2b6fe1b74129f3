#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class AnswerPlayback;
class Button;
class CanvasGroup;
class Image;
class Text;

/// The progress and the controls that replace the tools while the answer plays.
class PlaybackBar : public Behaviour {
public:
    /// Fills `sheet`, which covers the screen.
    static PlaybackBar& build(Node& sheet, AnswerPlayback& playback);

    /// Resume and pause, of which one shows.
    Button* tipActPlay = nullptr;
    Button* tipActZt = nullptr;
    Text* tipActJinDu = nullptr;

    void showProgress(int done, int steps);
    void showPaused(bool paused);
    void setInteractable(bool interactable);

private:
    Image* fill_ = nullptr;
    CanvasGroup* group_ = nullptr;
};

} // namespace vialmix

#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Button;
class Image;
class Text;

/// The progress and the controls that replace the tools while a stored solution plays.
struct ReplayBar {
    /// Covers the canvas and starts hidden.
    Node* root = nullptr;
    /// Starts blank.
    Text* caption = nullptr;
    Text* tipActJinDu = nullptr;
    /// Stands between the two numbers of the progress.
    std::string separator = "/";
    Image* fill = nullptr;
    Button* stop = nullptr;
    /// Pause and resume, of which one shows.
    Button* tipActZt = nullptr;
    Button* tipActPlay = nullptr;
    /// Hands the level straight back to the player.
    Button* leave = nullptr;

    static ReplayBar build(Node& parent, std::string leaveName);

    void showProgress(int step, int stepCount) const;
    void showPaused(bool paused) const;
    void setInteractable(bool interactable) const;
};

} // namespace vialmix

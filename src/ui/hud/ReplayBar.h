#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Button;
class Image;
class Text;

/// What takes the place of the tools while a stored solution plays.
struct ReplayBar {
    /// Covers the canvas and starts hidden.
    Node* root = nullptr;
    /// Pause and resume share a place.
    Button* tipActZt = nullptr;
    Button* tipActPlay = nullptr;
    Button* stop = nullptr;
    Text* tipActJinDu = nullptr;
    Image* fill = nullptr;

    static ReplayBar build(Node& parent);

    void showProgress(int step, int stepCount) const;
    void showPaused(bool paused) const;
};

} // namespace vialmix

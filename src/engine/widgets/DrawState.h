#pragma once

namespace vialmix {

class RectClip;

/// From bottom to top.
enum class Layer { Background, Board, Forms, Views, Blockers, Messages, Ad };

/// What a graphic inherits from the canvases, groups and clips on its node and above it.
struct DrawState {
    Layer layer = Layer::Board;
    int sortOrder = 0;
    /// Of the canvas groups; the graphic's own alpha is not in it.
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    /// The innermost; `RectClip::outer` leads to the rest.
    const RectClip* clip = nullptr;
};

} // namespace vialmix

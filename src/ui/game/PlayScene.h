#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class FeatureBar;
class GameSenceViewCtr;
class UIManager;

/// A game scene while it is being built, as each feature's builder gets it. Nothing in it has woken
/// yet, so reach its parts through these references and not through their `instance`. Every node
/// here covers the canvas; they wake, and are drawn, in this order.
struct PlayScene {
    /// Adds the layers below to `root`, with the background, the view holder and the feature bar.
    static PlayScene build(Node& root, bool isWater);

    bool isWater;
    /// For behaviours that show nothing.
    Node& services;
    /// Over the background picture: decorations.
    Node& backdrop;
    /// The game's controller and containers.
    Node& board;
    /// Buttons and captions over the board, under the forms.
    Node& hud;
    /// Parent of the toggled views; see `addView`.
    Node& viewRoot;
    /// Over the views: parent of full-screen tap blockers.
    Node& blockers;
    /// Over all of these: toasts and flying coins.
    Node& messages;

    GameSenceViewCtr& views;
    FeatureBar& features;
    /// Only the pipe game has forms.
    UIManager* forms = nullptr;
};

} // namespace vialmix

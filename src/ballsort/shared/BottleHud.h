#pragma once

#include "engine/scene/Node.h"
#include "ui/game/Game.h"

namespace vialmix {

class Button;
class Text;
struct PlayScene;

/// The buttons and blockers around a board of bottles. The game connects those that it answers;
/// the settings and skip buttons already lead to their views.
struct BottleHud {
    /// Holds the caption and every button.
    Node* root = nullptr;
    /// Holds the boosters, which the first levels hide.
    Node* tools = nullptr;
    Text* lvTxt = nullptr;
    Button* restart = nullptr;
    Button* undo = nullptr;
    Button* addBottle = nullptr;
    /// None unless the game has a replay.
    Button* answer = nullptr;
    Node* skipBtnObj = nullptr;
    /// Stands in for the extra-bottle button once that is spent.
    Node* unableAddBottle = nullptr;
    /// Blockers, both hidden: over the boosters, and over everything.
    Node* downBtnMask = nullptr;
    Node* mask = nullptr;

    static BottleHud build(PlayScene& scene, bool withAnswer);

    void offerExtraBottle(bool offered) const;
    void refreshCaption() const;
    Node* buttonOf(BoostType booster) const;
};

} // namespace vialmix

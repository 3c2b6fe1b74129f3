#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace vialmix {

class Image;
class Text;

/// The toast that says that no move is left. It only informs; the level goes on.
class GameDiedCtr : public Behaviour {
public:
    static inline Handle<GameDiedCtr> instance;

    Node* toast = nullptr;
    Image* toast_img = nullptr;
    Text* toast_txt = nullptr;

    void Die();
    /// Also brings the booster buttons to rest, which a game may have set pulsing.
    void CloseDie();

private:
    void onWake() override { instance = this; }
    void placeToast() const;

    /// The first `CloseDie`, that of the scene's first level start, is swallowed.
    bool isFirst = true;
    Tween fade_;
};

} // namespace vialmix

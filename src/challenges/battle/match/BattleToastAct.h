#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Image;
class Text;

/// Sweeps a banner and its words across the screen each time its node is shown, then hides it.
class BattleToastAct : public Behaviour {
public:
    Image* toast = nullptr;
    Node* toast_ori = nullptr;
    Node* toast_end = nullptr;
    Text* txt = nullptr;
    Node* txt_ori = nullptr;
    Node* txt_end = nullptr;

private:
    void onEnable() override;
};

} // namespace vialmix

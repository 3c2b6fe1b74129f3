#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Text;

/// The trophies won over all months.
class TrophiesCtrl : public Behaviour {
public:
    /// Fills `page` with a shelf for each trophy.
    static TrophiesCtrl& add(Node& page);

    void UpdateTrophiesCount();

private:
    Text* Txt_B = nullptr;
    Text* Txt_S = nullptr;
    Text* Txt_G = nullptr;
};

} // namespace vialmix

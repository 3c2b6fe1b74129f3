#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Keeps `ShopData::CurrentBackground` equal to the skin registry's background, which the skin
/// shop, the gifts and the ball scene change without knowing of that record. When the scene wakes,
/// it also lets the record and the skin shop's flags agree on what is owned.
class BackgroundLink : public Behaviour {
private:
    void onWake() override;
    void follow();
};

} // namespace vialmix

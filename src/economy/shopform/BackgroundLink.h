#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Keeps `ShopData::CurrentBackground` equal to the skin registry's background, which the skin
/// shop, the gifts and the ball scene change without knowing of that record.
class BackgroundLink : public Behaviour {
private:
    void onWake() override;
    void follow();
};

} // namespace vialmix

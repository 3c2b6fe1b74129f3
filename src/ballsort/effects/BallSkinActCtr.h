#pragma once

#include <string_view>
#include <vector>

#include "core/skins/SkinCtr.h"

namespace vialmix {

/// The frames of the ball skins' idle acts. Only skin 0 has any. A frame without a picture of its
/// own under "BallAct/" is the ball at rest.
class BallSkinActCtr : public Behaviour {
public:
    static inline Handle<BallSkinActCtr> instance;

    /// By skin, then colour, then frame.
    std::vector<std::vector<SpriteTable>> sprites;

    void InitBallSkin_Ct();

private:
    void onEnable() override;
    void load(std::string_view prefix);
};

} // namespace vialmix

#pragma once

#include "challenges/tutorial/GuideCtr.h"

namespace vialmix {

/// The tutorials of the bottle game. On its own level track it shows none, and the whole HUD.
class GuideCtr_Water final : public GuideCtr {
public:
    static inline Handle<GuideCtr_Water> instance;

    void CheckGuide();

private:
    void onEnable() override;
    bool canBeMarked(int container) const override;
    /// This game's HUD knows no conditions.
    bool mayShow(std::size_t /*index*/) const override { return true; }
};

} // namespace vialmix

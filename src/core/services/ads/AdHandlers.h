#pragma once

#include <array>

#include "core/services/ads/AdType.h"
#include "engine/scene/Callback.h"

namespace vialmix {

/// What the features of the running scene do about rewarded ads. Each place holds one handler,
/// the one set last, so that nothing is granted twice; it ends with its owner.
///
///     adHandlers().reward(AdType::AdSpin) = {this, &NewLuckyRoll::AdSpin};
class AdHandlers {
public:
    /// Grants the reward. Without a handler, `GameViewAddUndo` refills the stored undo count.
    Callback<>& reward(AdType type) { return rewards_.at(static_cast<std::size_t>(type)); }
    /// Runs 0.3 s after an ad of that kind was closed before it paid.
    Callback<>& closedEarly(AdType type) { return closedEarly_.at(static_cast<std::size_t>(type)); }

    /// Tells the player that no ad is available.
    Callback<> showNoAdNotice;
    /// Offers boosters for coins.
    Callback<> openBoostShop;

private:
    std::array<Callback<>, kAdTypeCount> rewards_;
    std::array<Callback<>, kAdTypeCount> closedEarly_;
};

AdHandlers& adHandlers();

} // namespace vialmix

#pragma once

namespace vialmix {

/// Shows the rise in the rank list or else the win view. The level and the win count have already
/// advanced.
void showRankOrWinView();

/// From level 5, once the first 20 seconds have passed.
void requestInterstitialIfDue();

} // namespace vialmix

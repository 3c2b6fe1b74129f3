#pragma once

#include "ui/game/PlayScene.h"
#include "ui/theme/Slot.h"

namespace vialmix {

class CoinCountTool;

/// The HUD's coin pill, both coin showers and, where there are forms, their coin burst.
void addCoins(PlayScene& scene);

/// A coin pill that follows the wallet. While it is shown it takes the counts and the showers.
CoinCountTool& addCoinCounter(Node& parent, const Slot& slot);

/// Shows that the wallet has just been raised: the clinking, the count-up and `shower`, which is
/// the view holder's `coinFlyObj` or `spinCoinFlyObj`.
void showCoinGain(Node& shower);

} // namespace vialmix

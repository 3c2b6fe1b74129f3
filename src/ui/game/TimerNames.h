#pragma once

#include "engine/scene/TimerName.h"

// The delayed calls that more than one game makes under the same name.

namespace vialmix {

inline constexpr TimerName kInvokePassCall{"InvokePass"};
inline constexpr TimerName kInvokePassTipCall{"InvokePassTip"};
inline constexpr TimerName kInvokePlayCall{"InvokePlay"};
inline constexpr TimerName kInvokeWinCall{"InvokeWin"};
inline constexpr TimerName kSetBallCall{"SetBall"};
inline constexpr TimerName kSetBottleSizeCall{"SetBottleSize"};

} // namespace vialmix

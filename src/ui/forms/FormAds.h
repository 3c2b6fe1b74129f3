#pragma once

#include "engine/scene/Callback.h"

namespace vialmix {

/// What a form's ad button does: after a moment without taps it shows a rewarded ad, or says that
/// there is none. `reward` runs only if the ad pays out.
void requestFormAd(const Callback<>& reward);

} // namespace vialmix

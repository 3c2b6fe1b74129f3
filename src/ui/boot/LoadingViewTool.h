#pragma once

#include "ui/views/PopInView.h"

namespace vialmix {

/// The pop-in of the boot scene's dialog, which knows neither the back key nor a game to pause.
class LoadingViewTool final : public PopInView {};

} // namespace vialmix

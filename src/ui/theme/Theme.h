#pragma once

// All that a view builder needs. Every builder adds its part as the last child of `parent`.

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/theme/Boxes.h"
#include "ui/theme/Buttons.h"
#include "ui/theme/Controls.h"
#include "ui/theme/HudLayout.h"
#include "ui/theme/Labels.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Panels.h"
#include "ui/theme/Pictures.h"

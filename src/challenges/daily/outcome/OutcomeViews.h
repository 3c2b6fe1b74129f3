#pragma once

#include "ui/forms/UIForm.h"

namespace vialmix {

/// The templates of the three forms with which an attempt at a daily challenge can end.
UIForm& buildDailyEndScreen(Node& node);
UIForm& buildDailyLoseForm(Node& node);
UIForm& buildDailyReviveForm(Node& node);

} // namespace vialmix

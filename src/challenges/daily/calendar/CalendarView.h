#pragma once

#include "ui/forms/UIForm.h"

namespace vialmix {

/// The template of `DailyChallengeCalendarUIForm`.
UIForm& buildCalendarForm(Node& node);

} // namespace vialmix

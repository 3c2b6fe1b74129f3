#pragma once

#include <functional>
#include <string>

#include "support/Player.h"

namespace vialmix {

/// Shows each view and form of the scene in turn, for a frame, which fills the labels that are
/// written on opening. `whileShown` is called with its name while it shows.
void visitEveryScreen(Player& player,
                      const std::function<void(const std::string&)>& whileShown = {});

} // namespace vialmix

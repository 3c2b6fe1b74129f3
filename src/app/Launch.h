#pragma once

#include <functional>

#include "platform/PixelSize.h"
#include "platform/Platform.h"

namespace vialmix {

class Engine;

/// What a launch does before its first frame: it defines the scenes and loads `firstScene`.
std::function<void(Engine&)> startingWith(int firstScene);

/// Runs the game in a window until it is closed. An empty size fits the screen. Throws
/// std::runtime_error, worded for the user, when the game cannot start. False when what was
/// played could not be saved.
bool playInWindow(const PlatformOptions& options, PixelSize size, int firstScene);

} // namespace vialmix

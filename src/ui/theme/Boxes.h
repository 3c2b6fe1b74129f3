#pragma once

#include <string>

#include "ui/theme/Slot.h"

/// Nodes that draw nothing and hold other parts.
namespace vialmix::theme {

/// Moves an existing node into `slot`.
Node& place(Node& node, const Slot& slot);

Node& box(Node& parent, std::string name, const Slot& slot);

/// A box whose content is drawn as in a mirror where the labels read from right to left, so that
/// what leans or is turned leans and turns the other way. Words in it would read backwards, so it
/// holds pictures only.
Node& mirrorImage(Node& parent, std::string name, const Slot& slot);

/// A box that covers its parent, less `margin` on every side.
Node& sheet(Node& parent, std::string name, Vec2 margin = {0, 0});

/// Shares its width evenly among its shown children, which keep their sizes.
Node& row(Node& parent, std::string name, const Slot& slot, float spacing = 0);

/// Stacks its shown children from the top; they keep their sizes.
Node& column(Node& parent, std::string name, const Slot& slot, float spacing = 0);

/// An invisible sheet that swallows every tap.
Node& blocker(Node& parent, std::string name);

} // namespace vialmix::theme

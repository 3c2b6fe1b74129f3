#pragma once

#include <string>

#include "engine/math/Color.h"
#include "ui/theme/Slot.h"

namespace vialmix {
class Image;
}

/// Pictures are given by name ("ui/coin", "icons/undo"), which also names their nodes.
namespace vialmix::theme {

/// Fits the slot and keeps its proportions.
Image& picture(Node& parent, const std::string& name, const Slot& slot, Color tint = kWhite);

/// Draws the picture whole, in cool greys: a prize still to be earned, which a coloured twin over
/// it fills.
Image& greyed(Image& picture);

/// Whether a picture is of the white line set, which is tinted to suit what it lies on.
bool isLineIcon(const std::string& name);
/// An arrow and the like, which turns round where the labels read from right to left.
bool pointsAlongTheLine(const std::string& name);

/// One of the theme's plates ("ui/panel", "ui/card", "ui/pill", "ui/rounded", "ui/frame", ...),
/// stretched over the slot with its corners unharmed.
Image& plate(Node& parent, const std::string& name, const Slot& slot, Color tint = kWhite);

/// Shows another plate in `image`.
Image& setPlate(Image& image, const std::string& name);

/// Covers the parent at any window shape with the background that the player has chosen.
Image& background(Node& parent);

/// Covers the parent with one given picture.
Image& background(Node& parent, const std::string& name);

/// A white icon on a glossy disc: the picture of a notice or of an offer.
Node& medallion(Node& parent, const std::string& icon, Vec2 position, float diameter = 260);

/// Lets soft art that is wider than the canvas, such as light or a shade, go on beside the canvas
/// of a wide window instead of ending at a hard edge. Rays and glows do so by themselves.
Image& spillIfWide(Image& art);

/// Slowly turning sunbeams, to lie behind a prize or a panel.
Image& rays(Node& parent, Vec2 position, float diameter);
/// A soft round light of that colour.
Image& glow(Node& parent, const Slot& slot, Color tint);

/// The red dot on a corner of `parent` that says "something new in here".
Node& noticeDot(Node& parent, std::string name);

/// A pointing hand whose fingertip is the node's position.
Node& hand(Node& parent, std::string name, Vec2 fingertip);

} // namespace vialmix::theme

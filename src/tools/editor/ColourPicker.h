#pragma once

namespace vialmix {

class BallPainter;
class LvEditorSpriteCtr;
class Node;

/// The hidden tray of colours. It lies over the bottom bars and leaves the board within reach.
void addColourPicker(Node& root, BallPainter& painter, const LvEditorSpriteCtr& sprites);

} // namespace vialmix

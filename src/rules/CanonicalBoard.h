#pragma once

#include "rules/Board.h"

namespace vialmix {

/// The same for two boards exactly when they are equal up to recolouring and order of tubes.
/// Colours are 1 to `kMaxColours`.
Board canonicalBoard(const Board& board);

} // namespace vialmix

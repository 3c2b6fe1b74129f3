/*
 * Records moves in a stack of fixed capacity, rebuilding a full one without the first entry of its
 * enumeration.
 */
#include "ballsort/shared/UndoHistory.h"

#include <span>

namespace vialmix {

void UndoHistory::record(MoveSave move) {
    if (undoStack.IsFull()) {
        const std::vector<MoveSave> held = undoStack.GetEnumerator();
        undoStack.Clear();
        for (const MoveSave& kept : std::span(held).subspan(1)) {
            undoStack.Push(kept);
        }
    }
    undoStack.Push(std::move(move));
}

} // namespace vialmix

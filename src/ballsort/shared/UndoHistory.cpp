#include "ballsort/shared/UndoHistory.h"

#include <ranges>

namespace vialmix {

void UndoHistory::record(MoveSave move) {
    if (undoStack.IsFull()) {
        const std::vector<MoveSave> held = undoStack.GetEnumerator();
        undoStack.Clear();
        for (const MoveSave& kept : held | std::views::drop(1)) {
            undoStack.Push(kept);
        }
    }
    undoStack.Push(std::move(move));
}

} // namespace vialmix

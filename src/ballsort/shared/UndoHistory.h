#pragma once

#include "core/state/MoveSave.h"
#include "core/state/MyStack.h"

namespace vialmix {

/// The latest moves of a level. When it is full the oldest one goes, so that an undo always meets
/// the board that its move left behind.
class UndoHistory {
public:
    void record(MoveSave move);
    /// None when there is nothing to undo.
    std::optional<MoveSave> takeLast() { return undoStack.Pop(); }
    bool empty() const { return undoStack.IsEmpty(); }
    void clear() { undoStack.Clear(); }

private:
    MyStack<MoveSave> undoStack{kUndoCapacity};
};

} // namespace vialmix

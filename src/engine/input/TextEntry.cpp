/*
 * Moves the one shared keyboard focus between entries; the old holder is told before the new one
 * takes over.
 */
#include "engine/input/TextEntry.h"

namespace vialmix {

void TextEntry::focus() {
    if (hasFocus()) {
        return;
    }
    if (focused_) {
        focused_->blur();
    }
    if (isRunning()) {
        focused_ = this;
        onFocusChanged();
    }
}

void TextEntry::blur() {
    if (hasFocus()) {
        focused_ = nullptr;
        onFocusChanged();
    }
}

} // namespace vialmix

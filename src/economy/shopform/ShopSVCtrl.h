#pragma once

#include "ui/lists/SVCtrlBase.h"

namespace vialmix {

/// A list of the shop form: two entries to a row, in a scroll view. A tap on an owned entry puts it
/// to use and returns to the game.
class ShopSVCtrl : public SVCtrlBase {
public:
    /// From one row to the next, and above the first and below the last.
    static constexpr float kRowPitch = 378;
    static constexpr float kMargin = 30;

    /// Gives every entry the look of its record, and marks the one in use.
    virtual void UpdateItems() = 0;
    /// Brings that entry into sight and selects it.
    void ScrollTo(int id);

protected:
    /// Makes the entry of the next record. The entries are named `name` and their id.
    void addEntry(const std::string& name, ItemData& record);
    void refresh(int currentId);
};

} // namespace vialmix

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/lists/ItemBase.h"

namespace vialmix {

/// A scrolling list of which one entry is chosen. A list makes its entries when it wakes.
class SVCtrlBase : public Behaviour {
public:
    /// Fills a fresh node and returns the entry that it attached to it.
    std::function<ItemBase&(Node&)> Template;
    /// In the order of their ids.
    std::vector<ItemBase*> Items;
    Node* Content = nullptr;
    ItemBase* SelectedItem = nullptr;

    /// Moves the marker to `item`, unless its record is locked.
    virtual void SelectItem(ItemBase& item);
    /// Shows that entry as owned and not chosen. Its record stays as it is.
    void UnlockItem(int id);

protected:
    /// Appends a copy of the template that shows `record`, to `Content` and to `Items`.
    ItemBase& addItem(std::string name, ItemData& record);
};

} // namespace vialmix

/*
 * Keeps one chosen entry among those that `addItem` made, leaving the looks to the entries.
 */
#include "ui/lists/SVCtrlBase.h"

#include "engine/scene/Node.h"

namespace vialmix {

void SVCtrlBase::SelectItem(ItemBase& item) {
    if (!item.ItemData->unlocked) {
        return;
    }
    // The old entry is cleared first, so choosing the same one again leaves it marked.
    if (SelectedItem) {
        SelectedItem->OnDeselected();
    }
    item.OnSelected();
    SelectedItem = &item;
}

void SVCtrlBase::UnlockItem(int id) {
    // The id is the index; `at` throws when it is out of range.
    Items.at(static_cast<std::size_t>(id))->OnDeselected();
}

ItemBase& SVCtrlBase::addItem(std::string name, ItemData& record) {
    Content->spawn(std::move(name), [&](Node& node) {
        Items.push_back(&Template(node));
        Items.back()->ItemData = &record;
    });
    return *Items.back();
}

} // namespace vialmix

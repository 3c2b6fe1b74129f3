/*
 * Shared behaviour of the shop form's two lists: adding entries, redrawing them from their records
 * and scrolling to one. A click selects an entry and leaves the shop, while ScrollTo selects and
 * stays.
 */
#include "economy/shopform/ShopSVCtrl.h"

#include <algorithm>

#include "economy/shopform/ShopItem_W.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/forms/UIManager.h"

namespace vialmix {

namespace {

constexpr int kColumns = 2;
constexpr float kScrollStep = 520;
constexpr float kScrollTime = 0.2f;

} // namespace

void ShopSVCtrl::addEntry(const std::string& name, ItemData& record) {
    ItemBase& item = addItem(name + std::to_string(record.id), record);
    item.Button->clicked.connect(this, [this, &item] {
        SelectItem(item);
        UIManager::Instance()->BackToGame();
    });
    // Rounds up, so 7 entries need 4 rows.
    const std::size_t rows = (Items.size() + 1) / kColumns;
    Content->setSize({Content->size().x, static_cast<float>(rows) * kRowPitch + 2 * kMargin});
}

void ShopSVCtrl::refresh(int currentId) {
    // The skin in use may come from the skin shop and be locked here; then no entry is marked.
    SelectedItem = nullptr;
    for (ItemBase* item : Items) {
        // Init clears any old mark, so it comes before the marking. The cast requires every entry
        // to be a `ShopItem_W`.
        static_cast<ShopItem_W*>(item)->Init();
        if (item->ItemData->id == currentId) {
            // The base version only marks; the override would also write the choice back.
            SVCtrlBase::SelectItem(*item);
        }
    }
}

void ShopSVCtrl::ScrollTo(int id) {
    const int lastToScroll = static_cast<int>(Items.size()) - kColumns - 1;
    // With 8 entries, id 7 is capped to 5, and (5 - 2) / 2 gives 1 step, or 520. Ids 0 to 3 give
    // 0.
    const int steps = std::max(std::min(lastToScroll, id) - kColumns, 0) / kColumns;
    Content->getInParents<ScrollView>()->scrollTo(static_cast<float>(steps) * kScrollStep,
                                                  kScrollTime);
    // The id serves as the index, so entries must be added in id order from 0.
    SelectItem(*Items.at(static_cast<std::size_t>(id)));
}

} // namespace vialmix

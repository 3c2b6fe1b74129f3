#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "ui/lists/ItemBase.h"

namespace vialmix {

/// An entry of the shop form's lists, which may be locked.
class ShopItem_W : public ItemBase {
public:
    Node* Locked = nullptr;
    /// Every image that shows the item's picture: `Image`, its copies, its shadow on the lock
    /// cover.
    std::vector<vialmix::Image*> pictures;

    void OnSelected() override;
    void OnDeselected() override;
    void OnLocked() override;
    /// Takes the look of its record, unmarked.
    virtual void Init();

protected:
    void showPicture(const Sprite& sprite);
};

} // namespace vialmix

/*
 * Gives an entry its look for the three states: selected, owned and locked. The lock cover shows
 * in the last one only. Init picks between owned and locked from the record; the list adds the
 * selected mark afterwards.
 */
#include "economy/shopform/ShopItem_W.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace vialmix {

void ShopItem_W::OnSelected() {
    ItemBase::OnSelected();
    Locked->setActive(false);
}

void ShopItem_W::OnDeselected() {
    ItemBase::OnDeselected();
    Locked->setActive(false);
}

void ShopItem_W::OnLocked() {
    ItemBase::OnLocked();
    Locked->setActive(true);
}

void ShopItem_W::Init() {
    if (ItemData->unlocked) {
        OnDeselected();
    } else {
        OnLocked();
    }
    Button->setInteractable(ItemData->unlocked);
}

void ShopItem_W::showPicture(const Sprite& sprite) {
    // Includes the shadows on the lock cover, which need the same sprite. The type is qualified
    // because `Image` names a member in this class.
    for (vialmix::Image* picture : pictures) {
        picture->setSprite(sprite);
    }
}

} // namespace vialmix

#include "economy/shopform/ShopItem_W.h"

#include "core/skins/SpriteAtlasManager.h"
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
    for (vialmix::Image* picture : pictures) {
        picture->setSprite(sprite);
    }
}

void PipeItem::OnSelected() {
    ShopItem_W::OnSelected();
    Background->setActive(true);
}

void PipeItem::OnDeselected() {
    ShopItem_W::OnDeselected();
    Background->setActive(true);
}

void PipeItem::OnLocked() {
    ShopItem_W::OnLocked();
    Background->setActive(false);
}

void PipeItem::Init() {
    ShopItem_W::Init();
    showPicture(SpriteAtlasManager::Instance()->Pipe_x3_SA.GetSprite(std::to_string(ItemData->id)));
}

void BackgroundItem::Init() {
    ShopItem_W::Init();
    const std::string cover = "bg_cover_" + std::to_string(ItemData->id);
    showPicture(SpriteAtlasManager::Instance()->Bg_Cover_SA.GetSprite(cover));
}

} // namespace vialmix

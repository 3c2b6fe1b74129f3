/*
 * Adds a light to the shop entry, on for owned pipes whether chosen or not, and off for locked
 * ones. The base Init already calls these overrides, so `Background` must be set before it runs.
 */
#include "economy/shopform/PipeItem.h"

#include "core/skins/SpriteAtlasManager.h"
#include "engine/scene/Node.h"

namespace vialmix {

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

} // namespace vialmix

/*
 * Fills a background's entry with its cover, named by the record's id: id 3 shows `bg_cover_3`.
 * `ItemData` must be set before Init.
 */
#include "economy/shopform/BackgroundItem.h"

#include "core/skins/SpriteAtlasManager.h"

namespace vialmix {

void BackgroundItem::Init() {
    ShopItem_W::Init();
    const std::string cover = "bg_cover_" + std::to_string(ItemData->id);
    showPicture(SpriteAtlasManager::Instance()->Bg_Cover_SA.GetSprite(cover));
}

} // namespace vialmix

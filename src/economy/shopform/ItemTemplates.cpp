#include "economy/shopform/ItemTemplates.h"

#include "economy/shop/ShopParts.h"
#include "engine/widgets/Image.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Slot kPicture{{0, 4}, {240, 300}};

Image& addBlank(Node& parent, const Slot& slot, Color tint = kWhite) {
    return theme::picture(parent, {}, slot, tint);
}

/// All that lies over the picture. The lock cover shows a shadow of the item, in `shade`.
void addCovers(ShopItem_W& item, Color shade) {
    Node& node = item.node();
    item.Locked = &theme::sheet(node, "Locked");
    item.echoes.push_back(&addBlank(*item.Locked, kPicture, shade));
    theme::picture(*item.Locked, "ui/lock", {{0, 0}, {104, 118}});
    item.Selected = &addChosenMark(node);
    item.Button = &theme::makeButton(node);
}

} // namespace

ShopItem_W& buildPipeItem(Node& node) {
    constexpr Color kShade = Color::hex(0x8F84E0, 0.6f);
    auto& item = node.setSize(kShopItemSize).attach<PipeItem>();
    addTile(node);
    item.Background = &addSpotlight(node);
    item.Image = &addBlank(node, kPicture);
    for (const float x : {-104.0f, 104.0f}) {
        item.echoes.push_back(&addBlank(item.Image->node(), {{x, -30}, kPicture.size * 0.78f}));
    }
    addCovers(item, kShade);
    return item;
}

ShopItem_W& buildBackgroundItem(Node& node) {
    constexpr Color kShade = Color::hex(0xB5AEE8, 0.6f);
    auto& item = node.setSize(kShopItemSize).attach<BackgroundItem>();
    addTile(node);
    item.Image = &addBlank(node, kPicture);
    addCovers(item, kShade);
    return item;
}

} // namespace vialmix

#include "economy/shopform/ItemTemplates.h"

#include "economy/shop/ShopParts.h"
#include "economy/shopform/BackgroundItem.h"
#include "economy/shopform/PipeItem.h"
#include "engine/widgets/Image.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Slot kPicture{{0, 4}, {240, 300}};

/// Adds the images of an item's picture to `parent` and returns the main one, with the others
/// below it in the tree.
using PictureBuilder = Image& (*)(Node& parent);

Image& addPipes(Node& parent) {
    Image& middle = theme::picture(parent, {}, kPicture);
    for (const float x : {-104.0f, 104.0f}) {
        theme::picture(middle.node(), {}, {{x, -30}, kPicture.size * 0.78f});
    }
    return middle;
}

Image& addCover(Node& parent) {
    return theme::picture(parent, {}, kPicture);
}

/// The lock cover shows a shadow of the picture, to hint at what there is to win.
void addLooks(ShopItem_W& item, PictureBuilder addPicture) {
    constexpr Color kShade = Color::hex(0x9C94D0);
    Node& node = item.node();
    item.Image = &addPicture(node);
    item.pictures = item.Image->node().getAllInChildren<Image>();
    item.Locked = &theme::sheet(node, "Locked");
    for (Image* shadow : addPicture(*item.Locked).node().getAllInChildren<Image>()) {
        item.pictures.push_back(&shadow->setColor(kShade));
    }
    addPadlock(*item.Locked);
    item.Selected = &addChosenMark(node);
    item.Button = &theme::makeButton(node);
}

} // namespace

ShopItem_W& buildPipeItem(Node& node) {
    auto& item = node.setSize(kShopItemSize).attach<PipeItem>();
    addTile(node);
    item.Background = &addSpotlight(node);
    addLooks(item, addPipes);
    return item;
}

ShopItem_W& buildBackgroundItem(Node& node) {
    auto& item = node.setSize(kShopItemSize).attach<BackgroundItem>();
    addTile(node);
    theme::plate(node, "ui/rounded", {kPicture.position, kPicture.size + 16.0f}, palette::kMist)
        .setBorderScale(0.7f);
    addLooks(item, addCover);
    return item;
}

} // namespace vialmix

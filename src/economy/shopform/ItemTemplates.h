#pragma once

#include "economy/shopform/ShopItem_W.h"
#include "engine/math/Geometry.h"

// The looks of the shop form's entries, for its lists and for the card of the claim form.
namespace vialmix {

inline constexpr Vec2 kShopItemSize{420, 354};

ShopItem_W& buildPipeItem(Node& node);
ShopItem_W& buildBackgroundItem(Node& node);

} // namespace vialmix

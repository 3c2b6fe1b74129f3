/*
 * A shop form entry for a background, showing its cover picture.
 */
#pragma once

#include "economy/shopform/ShopItem_W.h"

namespace vialmix {

class BackgroundItem final : public ShopItem_W {
public:
    void Init() override;
};

} // namespace vialmix

#include "economy/shop/ShopView.h"

#include "economy/shop/TipCtr.h"

namespace vialmix {

void addSkinShop(PlayScene& scene) {
    scene.services.attach<TipCtr>();
}

} // namespace vialmix

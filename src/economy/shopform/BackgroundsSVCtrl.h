/*
 * The shop form's list of backgrounds, where selecting an unlocked one applies it at once.
 */
#pragma once

#include "economy/shopform/ShopSVCtrl.h"

namespace vialmix {

class BackgroundsSVCtrl final : public ShopSVCtrl {
public:
    void SelectItem(ItemBase& item) override;
    void UpdateItems() override;

private:
    void onWake() override;
};

} // namespace vialmix

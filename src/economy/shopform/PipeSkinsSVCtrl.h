#pragma once

#include "economy/shopform/ShopSVCtrl.h"

namespace vialmix {

class PipeSkinsSVCtrl final : public ShopSVCtrl {
public:
    /// The one that woke last.
    static inline Handle<PipeSkinsSVCtrl> instance;

    void SelectItem(ItemBase& item) override;
    void UpdateItems() override;

private:
    void onWake() override;
};

} // namespace vialmix

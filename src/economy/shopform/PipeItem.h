#pragma once

#include "economy/shopform/ShopItem_W.h"

namespace vialmix {

class PipeItem final : public ShopItem_W {
public:
    /// The light behind an owned pipe.
    Node* Background = nullptr;

    void OnSelected() override;
    void OnDeselected() override;
    void OnLocked() override;
    void Init() override;
};

} // namespace vialmix

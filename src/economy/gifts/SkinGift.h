#pragma once

#include <vector>

#include "economy/shop/SkinKind.h"
#include "engine/tween/Tween.h"
#include "ui/game/PlayScene.h"

namespace vialmix {

class FlyingPrize;
class Image;

/// A tube skin or a background as it comes out of a gift box.
class SkinGift {
public:
    SkinGift() = default;
    /// Builds its picture, not yet shown, under `stage`.
    SkinGift(PlayScene& scene, Node& stage, SkinKind kind);

    SkinKind kind() const { return kind_; }
    void hide() const;
    /// Bounces the picture of that skin in.
    Tween show(int id) const;
    /// Sends a copy of the picture to the shop's button, whose badge comes up when it arrives.
    void flyToShop(float seconds) const;
    void raiseBadge() const;

private:
    void addPicture(Node& parent);

    SkinKind kind_ = SkinKind::Background;
    Node* picture_ = nullptr;
    FlyingPrize* copy_ = nullptr;
    Node* endP = nullptr;
    /// Those of the picture and of its copy.
    std::vector<Image*> images_;
};

} // namespace vialmix

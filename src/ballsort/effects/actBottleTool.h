#pragma once

#include "core/skins/SkinCtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace vialmix {

/// A bottle's picture that gives way to a second one while an overlay is chosen.
class actBottleTool : public Behaviour {
public:
    Image* img = nullptr;
    Node* img2 = nullptr;

private:
    void onEnable() override { refresh(); }
    void onUpdate(float) override { refresh(); }

    void refresh() const {
        constexpr float kAlphaOnDark = 0.8f;
        const SkinCtr& skins = *SkinCtr::instance;
        const bool hasOverlay = skins.GzSkinID() != 0;
        const float plainAlpha = skins.ColorID() != 0 ? 1 : kAlphaOnDark;
        img->setColor(kWhite.withAlpha(hasOverlay ? 0 : plainAlpha));
        img2->setActive(hasOverlay);
    }
};

} // namespace vialmix

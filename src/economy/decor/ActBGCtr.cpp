/*
 * Shows or hides the animated background to match the selected skin, both when this is enabled and
 * when the skin controller signals a change.
 */
#include "economy/decor/ActBGCtr.h"

#include "core/skins/SkinCtr.h"
#include "core/state/ContrastTestCtr.h"
#include "engine/scene/Node.h"

namespace vialmix {

void ActBGCtr::onWake() {
    SkinCtr::instance->afterChangeBgSkin.connect(this, &ActBGCtr::CheckActBg);
}

void ActBGCtr::onEnable() {
    instance = this;
    CheckActBg();
}

void ActBGCtr::CheckActBg() {
    // Otherwise the node is left as it is, shown or hidden.
    if (ContrastTestCtr::V35IsBg()) {
        actObjs.at(kAnimatedBackground)
            ->setActive(SkinCtr::instance->BgSkinID() == kAnimatedBackground);
    }
}

} // namespace vialmix

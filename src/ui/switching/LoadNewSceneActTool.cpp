#include "ui/switching/LoadNewSceneActTool.h"

#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

namespace {

constexpr float kArrivalPause = 0.1f;

} // namespace

void LoadNewSceneActTool::onEnable() {
    instance = this;
    CheckAct();
}

void LoadNewSceneActTool::request(LoadType type) {
    if (!leaving_) {
        *loadType = type;
        CheckAct();
    }
}

void LoadNewSceneActTool::CheckAct() {
    killTweens(*bg);
    if (*loadType == LoadType::none) {
        Clear();
    } else if ((*loadType == LoadType::emojiToWater) == isEmojiScene) {
        leave();
    } else {
        arrive();
    }
}

void LoadNewSceneActTool::cover(float alpha) {
    const bool toWater = *loadType == LoadType::emojiToWater;
    logo_water->setActive(toWater);
    logo_emoji->setActive(!toWater);
    bg->setAlpha(alpha).node().setActive(true);
}

void LoadNewSceneActTool::leave() {
    leaving_ = true;
    // A scene may hand its level on while its own cover is still up.
    cover(bg->node().active() ? bg->alpha() : 0);
    fadeTo(bg, 1, time).ease(Ease::Linear).unscaled().onComplete(this, [this] {
        engine().loadScene(isEmojiScene ? kWaterScene : kBallScene);
    });
}

void LoadNewSceneActTool::arrive() {
    cover(1);
    fadeTo(bg, 0, time).delay(kArrivalPause).ease(Ease::Linear).unscaled().onComplete(this, [this] {
        *loadType = LoadType::none;
        Clear();
    });
}

void LoadNewSceneActTool::Clear() {
    bg->setAlpha(0).node().setActive(false);
}

} // namespace vialmix

/*
 * Plays a scene change in two halves. The scene being left raises its cover and loads the other;
 * there, another tool finds the pending switch in the static `loadType` when enabled and fades its
 * own cover away.
 */
#include "ui/switching/LoadNewSceneActTool.h"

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
    // Nothing sets `leaving_` back, so the first switch wins and a second request can't restart
    // the fade.
    if (!leaving_) {
        *loadType = type;
        CheckAct();
    }
}

void LoadNewSceneActTool::CheckAct() {
    // An arrival fade left running would reset the pending switch and hide the cover when it
    // completed.
    killTweens(*bg);
    switch (*loadType) {
    case LoadType::none:
        return Clear();
    case LoadType::emojiToWater:
        return isEmojiScene ? EmojiToWater_Out() : EmojiToWater_In();
    case LoadType::waterToEmoji:
        return isEmojiScene ? WaterToEmoji_In() : WaterToEmoji_Out();
    }
}

void LoadNewSceneActTool::cover(const Node* logo, float alpha) const {
    logo_water->setActive(logo == logo_water);
    logo_emoji->setActive(logo == logo_emoji);
    bg->setAlpha(alpha).node().setActive(true);
}

void LoadNewSceneActTool::leave(const Node* logo, int scene) {
    leaving_ = true;
    // A scene may hand its level on while its own cover is still up.
    cover(logo, bg->node().active() ? bg->alpha() : 0);
    // Unscaled, so the fade runs on even while game time is stopped.
    fadeTo(bg, 1, time).ease(Ease::Linear).unscaled().onComplete(this, [scene] {
        engine().loadScene(scene);
    });
}

void LoadNewSceneActTool::arrive(const Node* logo) {
    cover(logo, 1);
    // The switch stays pending until the cover is gone. Without the reset, enabling the tool again
    // would replay the arrival.
    fadeTo(bg, 0, time).delay(kArrivalPause).ease(Ease::Linear).unscaled().onComplete(this, [this] {
        *loadType = LoadType::none;
        Clear();
    });
}

void LoadNewSceneActTool::Clear() const {
    bg->setAlpha(0).node().setActive(false);
}

} // namespace vialmix

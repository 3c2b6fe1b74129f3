#include "ui/views/LockFlagAct.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Vec2 kStart{0, -690};
constexpr Vec2 kEnd{0, -580};
constexpr float kSlideTime = 0.7f;
constexpr float kFadeTime = 0.3f;

} // namespace

Node& LockFlagAct::build(Node& parent) {
    Node& flag = theme::box(parent, "lockFlag", {kStart, {860, 140}}).setActive(false);
    auto& act = flag.attach<LockFlagAct>();
    act.group_ = &flag.attach<CanvasGroup>();
    theme::plate(flag, "ui/toast", {{0, 0}, flag.size()});
    theme::picture(flag, "icons/warning", {{-350, 0}, {72, 72}}, palette::kGold);
    for (const char* key : {"flag_no_ad", "flag_no_coins", "flag_no_hint", "flag_battle_locked"}) {
        act.txts.push_back(&theme::lightLabel(flag, viewText(key), {{45, 0}, {680, 116}}).node());
    }
    return flag;
}

void LockFlagAct::onEnable() {
    for (std::size_t i = 0; i < txts.size(); ++i) {
        txts[i]->setActive(static_cast<int>(i) == index);
    }
    tween = sequence()
                .then(moveTo(node(), kEnd, kSlideTime).ease(Ease::Linear))
                .then(fadeTo(group_, 0, kFadeTime).ease(Ease::Linear))
                .unscaled()
                .onComplete(this, [this] { node().setActive(false); });
}

void LockFlagAct::onDisable() {
    tween.kill();
    node().setPosition(kStart);
    group_->setAlpha(1);
}

} // namespace vialmix

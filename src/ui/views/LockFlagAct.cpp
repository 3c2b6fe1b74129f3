/*
 * Plays the flag for one lock reason each time its node is enabled: it takes the words and picture
 * from a table by `index`, slides down, fades out and turns its node off. Disabling restores the
 * start position and full opacity, so the next showing begins from the same state.
 */
#include "ui/views/LockFlagAct.h"

#include <array>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

namespace {

/// A short drop into the strip, which keeps clear of the board.
constexpr Vec2 kStart{hud::kFlag.position.x, hud::kFlag.position.y + 24};
constexpr Vec2 kEnd = hud::kFlag.position;
constexpr float kSlideTime = 0.7f;
constexpr float kFadeTime = 0.3f;

struct Reason {
    const char* key;
    const char* picture;
};

/// In the order of `LockReason`. What is still locked carries the padlock of the shop.
constexpr std::array<Reason, 4> kReasons{{
    {"flag_no_ad", "icons/warning"},
    {"flag_no_coins", "icons/warning"},
    {"flag_no_hint", "icons/warning"},
    {"flag_battle_locked", "ui/lock"},
}};
// `kBattleLocked` is 3, so the table needs four rows.
static_assert(kReasons.size() == kBattleLocked + 1, "a lock reason without its row");

} // namespace

Node& LockFlagAct::build(Node& parent) {
    const theme::Flag flag =
        theme::flag(parent, "lockFlag", {kStart, hud::kFlag.size, hud::kFlag.anchor});
    // The node is hidden before the behaviour is attached, so that `flag_` and `group_` are set by
    // the time `onEnable` uses them.
    Node& root = flag.root->setActive(false);
    auto& act = root.attach<LockFlagAct>();
    act.flag_ = flag;
    act.group_ = &root.attach<CanvasGroup>();
    return root;
}

void LockFlagAct::onEnable() {
    if (index >= 0 && index < static_cast<int>(kReasons.size())) {
        const Reason& reason = kReasons[static_cast<std::size_t>(index)];
        flag_.say(viewText(reason.key).text(), reason.picture);
    } else {
        flag_.say({}, "icons/warning");
    }
    // The slide takes 0.7 seconds and the fade 0.3, so the flag is gone after one second of
    // unscaled time.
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

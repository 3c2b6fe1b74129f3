/*
 * Pairs each button with its lit picture on waking, then plays an opening show that a tap cuts
 * short. Show and taps share `maxActiveIndex` and one tween per star, which is killed before the
 * next begins so that two never drive the same scale.
 */
#include "pipes/forms/ReviewStarGroup.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"

namespace vialmix {

namespace {

constexpr int kFifthStar = 4;
constexpr float kShowInterval = 0.1f;
constexpr float kPopDuration = 0.1f;
constexpr float kShrinkDuration = 0.4f;

} // namespace

void ReviewStarGroup::Animator::show() {
    motion.kill();
    star->setActive(true).setScale(0);
    motion = scaleTo(star, 1, kPopDuration).ease(Ease::OutBack);
}

void ReviewStarGroup::Animator::hide() {
    motion.kill();
    motion = scaleTo(star, 0, kShrinkDuration).ease(Ease::InBack).onComplete(star, [lit = star] {
        lit->setActive(false);
    });
}

// NOLINTNEXTLINE(readability-make-member-function-const): it ends this star's own motion
void ReviewStarGroup::Animator::jumpTo(bool lit) {
    motion.kill();
    // A killed tween can leave the picture at an in-between size, so the scale is reset for unlit
    // stars too.
    star->setActive(lit).setScale(1);
}

void ReviewStarGroup::onWake() {
    for (int index = 0; Button * button : stars) {
        animators.push_back({button->node().find("Star"), {}});
        button->clicked.connect(this, [this, index] {
            starClick.emit(index);
            OnStarClick(index);
        });
        ++index;
    }
}

void ReviewStarGroup::OnStarClick(int index) {
    if (index == maxActiveIndex || giveFive) {
        return;
    }
    // Otherwise the show would go on lighting and hiding stars over the chosen rating.
    stopAllRoutines();
    giveFive = index == kFifthStar;
    maxActiveIndex = index;
    // For index 2, places 0 to 2 light up and 3 and 4 go dark.
    for (int place = 0; Animator & animator : animators) {
        animator.jumpTo(place++ <= index);
    }
}

Routine ReviewStarGroup::showOff() {
    for (int index = 0; Animator & animator : animators) {
        maxActiveIndex = index++;
        animator.show();
        co_await seconds(kShowInterval);
    }
    for (Animator& animator : animators) {
        animator.hide();
    }
    maxActiveIndex = -1;
}

} // namespace vialmix

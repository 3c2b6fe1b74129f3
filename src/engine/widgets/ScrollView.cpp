/*
 * Moves a content node up and down inside a clipped window, keeping its offset between 0 and the
 * height by which it exceeds the window. A drag first stops all motion, then follows the finger
 * while a routine measures the speed; letting go replaces that routine with one that coasts on the
 * result.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectClip.h"
#include "engine/widgets/TapArea.h"

namespace vialmix {

namespace {

constexpr float kUnitsPerNotch = 160;
/// Rates a second: at which the measured speed follows the finger, and at which a fling dies away.
constexpr float kSpeedTracking = 25;
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 20;

float frameSeconds() {
    return static_cast<float>(engine().time().realDelta);
}

} // namespace

ScrollView& ScrollView::make(Node& window) {
    window.attach<TapArea>();
    window.attach<RectClip>();
    Node& content = window.add("content");
    content.setAnchors(Anchor::TopLeft, Anchor::TopRight).setPivot(Anchor::Top);
    return window.attach<ScrollView>(content);
}

float ScrollView::maxOffset() const {
    // Content shorter than the window gives 0, so it cannot be scrolled.
    return std::max(content_.rect().height() - node().rect().height(), 0.0f);
}

void ScrollView::scrollTo(float offset, float seconds) {
    stop();
    // Rows that were added in this frame count towards the range.
    if (auto* layout = content_.get<Layout>()) {
        layout->arrange();
    }
    if (seconds > 0) {
        moveYTo(content_, std::clamp(offset, 0.0f, maxOffset()), seconds);
    } else {
        setOffset(offset);
    }
}

void ScrollView::setOffset(float offset) {
    content_.setPosition({content_.position().x, std::clamp(offset, 0.0f, maxOffset())});
}

void ScrollView::stop() {
    stopAllRoutines();
    killTweens(content_);
    speed_ = 0;
}

void ScrollView::onDragStart(Vec2 point) {
    stop();
    grip_ = offset() - node().toLocal(point).y;
    startRoutine(measureSpeed());
}

void ScrollView::onDrag(Vec2 point) {
    const float height = node().toLocal(point).y;
    setOffset(grip_ + height);
    // Taken anew because setOffset() may have clamped: after a pull past the end, the content
    // moves as soon as the finger turns back.
    grip_ = offset() - height;
}

void ScrollView::onDragEnd() {
    // The measuring routine must end first, or it would overwrite the speed that coast() lets
    // decay. Unlike stop(), this keeps speed_.
    stopAllRoutines();
    startRoutine(coast());
}

void ScrollView::onWheel(float notches) {
    scrollTo(offset() - notches * kUnitsPerNotch);
}

Routine ScrollView::measureSpeed() {
    while (isRunning()) {
        const float before = offset();
        co_await nextFrame();
        if (const float dt = frameSeconds(); dt > 0) {
            // The weight of the old speed depends on the time passed: about 0.66 for a frame of
            // 1/60 second, so a single jerky frame does not decide the fling.
            speed_ = std::lerp((offset() - before) / dt, speed_, std::exp(-kSpeedTracking * dt));
        }
    }
}

Routine ScrollView::coast() {
    // Reaching either end finishes the fling, as does a speed too low to notice.
    while (std::abs(speed_) > kRestingSpeed && offset() > 0 && offset() < maxOffset()) {
        setOffset(offset() + speed_ * frameSeconds());
        speed_ *= std::exp(-kFriction * frameSeconds());
        co_await nextFrame();
    }
}

} // namespace vialmix

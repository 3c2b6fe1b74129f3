/*
 * Plays a badge's reveal and sway by tweening its pieces towards marker nodes. onEnable stops
 * earlier tweens and calls InitObj, which either places the pieces in their final state or takes
 * them apart and starts Act. Act times its steps in beats of f and hands over to Act2, which sways
 * the root and the sides in legs of f2.
 */
#include "challenges/battle/rank/HuiZhangObj.h"

#include "engine/widgets/WidgetTweens.h"

namespace vialmix {

namespace {

constexpr float kOvershoot = 1.1f;
constexpr int kSwayLegs = 99'999;

// A null piece is skipped before its marker is touched, so an optional piece needs no markers
// either.
void put(Node* piece, const Node* marker, bool shown) {
    if (piece) {
        piece->setLocalPosition(marker->localPosition()).setActive(shown);
    }
}

void fold(Node* piece, const Node* marker) {
    piece->setWorldRotation(marker->worldRotation()).setActive(false);
}

void grow(Node* piece, float scale, float duration) {
    scaleTo(piece, scale, duration).ease(Ease::Linear);
}

// The extras turn to the same marker in the same time as the main piece; the returned tween is the
// main piece's alone.
Tween swing(Node* piece, const std::vector<Node*>& extras, const Node& marker, float duration) {
    for (Node* extra : extras) {
        rotateTo(extra, marker.rotation(), duration).ease(Ease::Linear);
    }
    return rotateTo(piece, marker.rotation(), duration).ease(Ease::Linear);
}

} // namespace

void HuiZhangObj::onEnable() {
    p->setActive(false);
    // Tweens from an earlier showing would go on pulling at pieces that InitObj is about to place.
    stopTweens();
    InitObj(autoAct);
}

void HuiZhangObj::stopTweens() const {
    p->visit([](Node& piece) { killTweens(piece); });
    // The fill tween targets the Image itself, which the visit over nodes does not pass.
    killTweens(*logo);
}

void HuiZhangObj::InitObj(bool act) {
    if (act) {
        takeApart();
        startRoutine(Act());
    } else {
        showFinished();
    }
    p->setActive(true);
}

void HuiZhangObj::takeApart() {
    di->setScale(0);
    di2->setScale(0);
    logo->setFillAmount(0);
    put(up, up1, false);
    put(down, down1, false);
    put(downn, downn1, false);
    fold(left, left1);
    fold(right, right1);
    // The size of lefts governs the loop, so rights and both lists of starts need at least as many
    // entries.
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        fold(lefts[i], lefts_ori[i]);
        fold(rights[i], rights_ori[i]);
    }
}

void HuiZhangObj::showFinished() {
    di->setScale(1);
    di2->setScale(1);
    logo->setFillAmount(1);
    put(up, up2, true);
    put(down, down2, true);
    put(downn, downn2, true);
    left->setWorldRotation(left4->worldRotation());
    right->setWorldRotation(right4->worldRotation());
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        lefts[i]->setWorldRotation(0);
        rights[i]->setWorldRotation(0);
    }
    showSides();
}

Routine HuiZhangObj::Act() {
    // With a beat of 0.045 s, di grows until beat 6 and settles by 8, while di2 grows from beat 4
    // to 9 and settles by 11. Each shrink starts just as that piece's growth ends, so two scale
    // tweens do not overlap on it. The whole reveal takes 23 beats, about 1.04 s.
    grow(di, kOvershoot, 6 * f);
    co_await seconds(4 * f);
    grow(di2, kOvershoot, 5 * f);
    co_await seconds(2 * f);
    grow(di, 1, 2 * f);
    co_await seconds(3 * f);
    grow(di2, 1, 2 * f);
    co_await seconds(2 * f);

    slideIn(up, up2);
    slideIn(down, down2);
    slideIn(downn, downn2);
    fillTo(logo, 1, 4 * f).ease(Ease::Linear);
    // The slides last 5 beats but the wait is 2, so the sides appear and start to swing while the
    // pieces are still moving.
    co_await seconds(2 * f);

    showSides();
    swingSides(*left2, *right2, 4 * f);
    co_await seconds(4 * f);
    swingSides(*left3, *right3, 4 * f);
    co_await seconds(4 * f);
    swingSides(*left4, *right4, 2 * f);
    co_await seconds(2 * f);
    startRoutine(Act2());
}

Routine HuiZhangObj::Act2() {
    // Even legs go to p2 and odd ones back to p1. At 1.5 s a leg, the 99,999 legs last about 41
    // hours, after which the badge rests.
    for (int leg = 0; leg < kSwayLegs; ++leg) {
        const bool outward = leg % 2 == 0;
        t1 = moveLocalTo(p, (outward ? p2 : p1)->localPosition(), f2).ease(Ease::Linear);
        if (outward) {
            swingSides(*left3, *right3, f2);
        } else if (lefts.empty()) {
            // Without extras the sides swing back just to their rest angle; with extras they go on
            // to the first swing's angle, for a wider sway.
            swingSides(*left4, *right4, f2);
        } else {
            swingSides(*left2, *right2, f2);
        }
        co_await seconds(f2);
    }
}

void HuiZhangObj::slideIn(Node* piece, const Node* end) const {
    if (piece) {
        moveLocalTo(piece->setActive(true), end->localPosition(), 5 * f).ease(Ease::Linear);
    }
}

void HuiZhangObj::showSides() {
    left->setActive(true);
    right->setActive(true);
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        lefts[i]->setActive(true);
        rights[i]->setActive(true);
    }
}

void HuiZhangObj::swingSides(const Node& leftMarker, const Node& rightMarker, float duration) {
    t2 = swing(left, lefts, leftMarker, duration);
    t3 = swing(right, rights, rightMarker, duration);
}

} // namespace vialmix

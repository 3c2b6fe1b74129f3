/*
 * Paints places of the editor's board. A tap comes to `pick`, which adds the place to the
 * multi-selection or the swap if such a mode is on, and otherwise selects it and opens the picker.
 * `SetBallCount` then paints the collected places, or the selected one if none are collected, and
 * closes the picker. `DxWc` ends the collecting but keeps the list, because the picker it opens
 * paints from it.
 */
#include "tools/editor/BallPainter.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "platform/Log.h"
#include "rules/Board.h"
#include "tools/editor/EditorNotice.h"
#include "tools/editor/LvEditorBall.h"
#include "tools/editor/LvEditorCtr.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {
namespace {

constexpr TimerName kReopen{"InvokeOpenSetBallView"};
/// Long enough for a blink, which shows that the picker now serves another place.
constexpr float kReopenDelay = 0.05f;
constexpr int kPlacesInSwap = 2;

// Compares addresses, so two places of the same colour stay distinct.
bool holds(const std::vector<LvEditorBall*>& balls, const LvEditorBall& ball) {
    return std::ranges::find(balls, &ball) != balls.end();
}

} // namespace

void BallPainter::pick(LvEditorBall& ball) {
    if (isMore) {
        if (!holds(moreBallList, ball)) {
            moreBallList.push_back(&ball);
        }
        // With a `ballCount` of 4, the fourth distinct place ends the mode and opens the picker.
        if (std::ssize(moreBallList) == LvEditorCtr::instance->ballCount) {
            DxWc();
        }
    } else if (isChange) {
        // Repeats are kept here: two taps on one place complete a swap with itself, which leaves
        // its colour as it was.
        changeBallList.push_back(&ball);
        if (std::ssize(changeBallList) == kPlacesInSwap) {
            HwWc();
        }
    } else {
        selectBall = &ball;
        openPicker();
    }
}

bool BallPainter::isPicked(const LvEditorBall& ball) const {
    return selectBall == &ball || holds(moreBallList, ball) || holds(changeBallList, ball);
}

void BallPainter::SetBallCount() {
    EditorNotice& notice = *LvEditorCtr::instance->notice;
    if (const auto colour = notice.numberIn(*ballInput, "The colour", 0, kMaxColours)) {
        SetBallCount(*colour);
    }
}

void BallPainter::SetBallCount(int colour) {
    if (!moreBallList.empty()) {
        for (LvEditorBall* ball : moreBallList) {
            ball->SetCount(colour);
        }
    } else if (selectBall) {
        selectBall->SetCount(colour);
    } else {
        return logInfo("未选中任何球");
    }
    closePicker();
}

void BallPainter::Dx() {
    // A picker left open would drop the new collection as it closed to open again.
    closePicker();
    moreBallList.clear();
    isMore = true;
    XuanWan->setActive(true);
}

void BallPainter::DxWc() {
    isMore = false;
    XuanWan->setActive(false);
    if (!moreBallList.empty()) {
        openPicker();
    }
}

void BallPainter::Hw() {
    closePicker();
    changeBallList.clear();
    isChange = true;
    QuXiao->setActive(true);
}

// Serves as cancel too: with fewer than two places picked, nothing is swapped and the mode just
// ends.
void BallPainter::HwWc() {
    if (std::ssize(changeBallList) == kPlacesInSwap) {
        const int first = changeBallList.front()->Count();
        changeBallList.front()->SetCount(changeBallList.back()->Count());
        changeBallList.back()->SetCount(first);
    }
    changeBallList.clear();
    isChange = false;
    QuXiao->setActive(false);
}

void BallPainter::closePicker() {
    // Without this, a reopening that is still due would show the picker again after it was closed.
    cancelInvoke(kReopen);
    selectBall = nullptr;
    SetCountView->setActive(false);
}

void BallPainter::reset() {
    closePicker();
    // Must come before `DxWc`, which opens the picker if any places are still collected.
    moreBallList.clear();
    DxWc();
    HwWc();
}

void BallPainter::onUpdate(float) {
    if (AllViewTool::anyOpen()) {
        return;
    }
    for (int colour = 1; colour <= kMaxColours; ++colour) {
        // The picker is checked for each key, because painting closes it: of two colour keys
        // pressed together, the lower colour wins. Colour 10 is index 9, the key "0".
        if (SetCountView->active() && keyDown(kColourKeys.at(colour - 1))) {
            SetBallCount(colour);
        }
    }
    if (keyDown("w")) {
        isMore ? DxWc() : Dx();
    }
    if (keyDown("q")) {
        isChange ? HwWc() : Hw();
    }
    if (keyDown("back")) {
        reset();
    }
}

void BallPainter::openPicker() {
    if (SetCountView->active()) {
        SetCountView->setActive(false);
        invoke(kReopen, kReopenDelay, &BallPainter::InvokeOpenSetBallView);
    } else {
        InvokeOpenSetBallView();
    }
}

void BallPainter::InvokeOpenSetBallView() {
    // A tap during the blink finds the picker hidden and opens it at once, so the timer must not
    // fire as well.
    cancelInvoke(kReopen);
    SetCountView->setActive(true);
}

} // namespace vialmix

/*
 * Turns a lifted run of balls into a move, either by the player's second tap or by itself after a
 * short delay. The inherited ClickBottle drives it: canLift decides whether a bottle may be
 * lifted, lift schedules the auto-move, and TryMoveBall carries a move out and records it. They
 * share selectBottle, which has to hold a place whenever lift, TryMoveBall or candidates runs.
 */
#include "ballsort/play/BallTaps.h"

#include "ballsort/GameManager.h"
#include "ballsort/board/BallBoard.h"
#include "ballsort/board/SpecialBottle.h"
#include "ballsort/play/BallFlights.h"
#include "core/state/ContrastTestCtr.h"
#include "platform/Preferences.h"

namespace vialmix {
namespace {

constexpr TimerName kInvokeAiMoveCall{"InvokeAiMove"};

constexpr float kAutoMoveDelay = 0.1f;
constexpr float kAutoMoveDelayAfterRefusal = 0.05f;

// Pure means that the top run reaches the bottom: three balls with a top run of 3 are Pure, with a
// top run of 2 they are Mixed.
AIMoveItem::Type typeOf(const Tube& tube) {
    if (tube.empty()) {
        return AIMoveItem::Type::Empty;
    }
    return tube.topRun() == tube.size() ? AIMoveItem::Type::Pure : AIMoveItem::Type::Mixed;
}

} // namespace

bool BallTaps::openAIMove() {
    return plainStore().getInt(ContrastTestCtr::ctAIMoveKey, 1) == 1;
}

Bottle& BallTaps::bottle(int place) const {
    return *game_.board->bottles.at(place);
}

bool BallTaps::canLift(int index) const {
    const Bottle& tapped = bottle(index);
    return !tapped.balls.IsEmpty() && tapped.canSelect() && tapped.special->canSelect_flip() &&
           !tapped.CheckFull();
}

void BallTaps::lift(bool afterRefusal) {
    bottle(*selectBottle).Select();
    if (GetAIMoveIndex() < 0) {
        HintCheck();
    }
    // The target is chosen again when the delay ends, so a tap in between that clears the
    // selection makes InvokeAiMove do nothing.
    invoke(kInvokeAiMoveCall, afterRefusal ? kAutoMoveDelayAfterRefusal : kAutoMoveDelay,
           &BallTaps::InvokeAiMove);
}

void BallTaps::putBack() {
    Bottle::DownBall.emit();
}

bool BallTaps::TryMoveBall(int targetBottle) {
    const Bottle& origin = bottle(*selectBottle);
    MoveSave move{movableUnits(origin.knownTube(), bottle(targetBottle).tube()),
                  {},
                  origin.index,
                  targetBottle};
    if (move.moveCount == 0 || !bottle(targetBottle).special->admit(origin.balls.peek()->type())) {
        return false;
    }
    // Lists the moving balls from the top down: with four balls and a moveCount of 2, these are
    // the balls at positions 3 and 2.
    for (int depth = 1; depth <= move.moveCount; ++depth) {
        move.moveIndex.push_back(origin.balls[origin.balls.Length() - depth]->index);
    }
    // The flight starts first because recording moves from `move`, which may leave it empty.
    game_.flights->start(move, false);
    game_.history.record(std::move(move));
    return true;
}

// A replay taps its own targets, so an auto-move during it would compete with those taps.
bool BallTaps::mayAssist() const {
    return selectBottle && !game_.isLS && !game_.isTipActing;
}

std::vector<AIMoveItem> BallTaps::candidates() const {
    const Tube lifted = bottle(*selectBottle).knownTube();
    std::vector<AIMoveItem> found;
    for (const Bottle* other : game_.board->bottles) {
        const Tube tube = other->knownTube();
        if (other->isRunning() && other->index != selectBottle && movableUnits(lifted, tube) > 0) {
            found.push_back({typeOf(tube), other->index, tube.room()});
        }
    }
    return found;
}

int BallTaps::GetAIMoveIndex() const {
    if (!mayAssist() || !openAIMove()) {
        return -1;
    }
    return chooseAutoMove(candidates(), bottle(*selectBottle).knownTube().topRun());
}

void BallTaps::InvokeAiMove() {
    if (const int target = GetAIMoveIndex(); target >= 0) {
        ClickBottle(target);
    }
}

void BallTaps::HintCheck() const {
    if (mayAssist() && openHint()) {
        for (const AIMoveItem& target : candidates()) {
            bottle(target.index).highLightObj->setActive(true);
        }
    }
}

void BallTaps::HideAllHint() {
    for (const Bottle* any : game_.board->bottles) {
        any->highLightObj->setActive(false);
    }
}

} // namespace vialmix

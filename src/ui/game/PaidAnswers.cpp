/*
 * Stores one flag per level in the plain store, so paying for one level's answer leaves the others
 * unpaid.
 */
#include "ui/game/PaidAnswers.h"

#include <string>

#include "core/state/GameState.h"
#include "platform/Preferences.h"

namespace vialmix {

namespace {

// At level 12 this gives "isAlreadyTipKey_12". It is built anew on each call and so follows the
// chosen level.
std::string isAlreadyTipKey() {
    return "isAlreadyTipKey_" + std::to_string(GameState::chosenLevel());
}

} // namespace

bool isAnswerPaid() {
    return plainStore().getInt(isAlreadyTipKey(), 0) == 1;
}

void markAnswerPaid() {
    plainStore().setInt(isAlreadyTipKey(), 1);
}

} // namespace vialmix

/*
 * Shows the mark on `TipBtnObj` while the answer is unpaid and hides it otherwise.
 */
#include "ui/views/BtnTipCtr.h"

#include "engine/scene/Node.h"
#include "ui/game/PaidAnswers.h"

namespace vialmix {

void BtnTipCtr::CheckTip() const {
    SetTip(isAnswerPaid());
}

void BtnTipCtr::SetTip(bool paid) const {
    TipBtnObj->setActive(!paid);
}

} // namespace vialmix

#include "ui/views/BtnTipCtr.h"

#include "engine/scene/Node.h"
#include "ui/game/PaidAnswers.h"

namespace vialmix {

void BtnTipCtr::CheckTip() {
    SetTip(isAnswerPaid());
}

void BtnTipCtr::SetTip(bool paid) {
    TipBtnObj->setActive(!paid);
}

} // namespace vialmix

#pragma once

#include "core/state/MonoSingleton.h"

namespace vialmix {

/// The mark on the pipe game's answer button that says that the answer still has a price.
class BtnTipCtr : public MonoSingleton<BtnTipCtr> {
public:
    Node* TipBtnObj = nullptr;

    /// Shows the mark unless the answer of the current level is paid.
    void CheckTip() const;
    void SetTip(bool paid) const;
};

} // namespace vialmix

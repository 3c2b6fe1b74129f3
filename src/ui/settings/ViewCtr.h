#pragma once

#include "ui/views/AllViewTool.h"

namespace vialmix {

/// Opens the rating view at the player's own wish.
class ViewCtr : public Behaviour {
public:
    static inline Handle<ViewCtr> instance;

    Node* RateView = nullptr;

    void OpenRateView() const { AllViewTool::open(RateView); }

private:
    void onWake() override { instance = this; }
};

} // namespace vialmix

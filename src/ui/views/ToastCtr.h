#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

/// Two short toasts, of which one is up at a time.
class ToastCtr : public Behaviour {
public:
    static inline Handle<ToastCtr> instance;

    /// A booster was bought.
    Node* toast = nullptr;
    /// An ad has paid its undos.
    Node* toastGold = nullptr;
    float hideTime = 1.5f;

    void ShowToast() { show(*toast); }
    void ShowToastGold() { show(*toastGold); }

private:
    void onEnable() override { instance = this; }
    void show(Node& wanted);
    Routine hideLater(Node* shown) const;
};

} // namespace vialmix

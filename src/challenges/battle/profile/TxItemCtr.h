#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace vialmix {

class Image;

/// One avatar in the profile editor. Its node carries a button.
class TxItemCtr : public Behaviour {
public:
    static constexpr const char* txUnlockKey = "txUnlockKey_";
    /// An avatar was chosen or bought.
    static inline Signal<> UpdateTx;

    int index = 0;
    Image* tx = nullptr;
    /// The selection frame.
    Node* choose = nullptr;
    /// The price tag of an avatar that is not owned.
    Node* price = nullptr;

    static bool isOwned(int avatar);
    static void unlock(int avatar);
    static int wornAvatar();
    static void wear(int avatar);

    void Init_first() { show(wornAvatar()); }
    void Init();
    /// Views this avatar, and wears it if it is owned.
    void Btn() const;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override { UpdateTx.disconnect(this); }

    void show(int framedAvatar) const;
};

} // namespace vialmix

#pragma once

#include "economy/coins/FormWallet.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace vialmix {

/// The coin burst of the water scene's forms. It only shows a gain, and touches no wallet.
class CoinHandler : public Behaviour {
public:
    /// The coins of a burst, whatever the gain.
    static constexpr int kUsualCount = 25;

    Template CoinTemplate;
    /// The target when the caller gives none.
    Node* CoinTarget = nullptr;
    /// Holds `CoinTarget`, and is shown only for a burst that flies there.
    FormWalletPill wallet;
    /// The ease of one pulse of the target; it ends where it starts.
    Curve CoinCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    /// Seconds between two coins.
    float interval = 0.02f;
    /// Seconds of the flight to the target.
    float duration = 0.5f;
    /// Seconds of the scatter, of the pop-in and of the shrink.
    float scaleChangeTime = 0.5f;

    /// Scatters `count` coins around the world point `fromPos` and flies them to `to`.
    void GenerateCoins(int count, Vec2 fromPos, Node* to = nullptr);

private:
    void showWallet();
    void HideWallet() const { wallet.root->setActive(false); }
    void addCoin(const Sequence& burst, float start, Vec2 fromPos, Vec2 toPos);
};

} // namespace vialmix

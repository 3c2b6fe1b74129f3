#pragma once

#include "core/state/Boosters.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

class Text;

/// Sells boosters for coins when the player has none left and no ad has paid for one.
class BoostBuyViewCtr : public Behaviour {
public:
    static constexpr int kPrice = 200;

    Text* balance = nullptr;

    void BuyBoost_Add();
    void BuyBoost_Undo();
    void BuyBoost_Tip();

private:
    void onEnable() override;
    /// Adds what one purchase of the booster gives, once the price is paid.
    void buy(BoostType booster);
    /// Takes the price and closes the view; false, with the flag, when the coins are short.
    bool pay();
};

} // namespace vialmix

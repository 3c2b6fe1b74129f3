#pragma once

#include <string>

#include "core/localisation/Phrase.h"
#include "ui/theme/Slot.h"

// The pieces that the skin shop and the shop form have in common.
namespace vialmix {

class Button;
class Image;
class Text;

/// What both shops pay for a rewarded ad.
inline constexpr int kShopAdCoins = 200;

/// The dark plate on which an item stands; it covers `cell`.
Node& addTile(Node& cell);
/// The light behind an owned item.
Node& addSpotlight(Node& cell);
void addPadlock(Node& cell);
/// The golden rim and the tick of the item in use.
Node& addChosenMark(Node& cell);

Button& addFreeCoinsButton(Node& parent, std::string name, const Slot& slot);

/// The look of a random-buy button: a die, a caption and the price.
struct PriceFace {
    Image* plate = nullptr;
    Image* die = nullptr;
    Text* caption = nullptr;
    Text* price = nullptr;

    /// Gold, or grey.
    void setAffordable(bool affordable) const;
};
/// Covers `button`.
PriceFace addPriceFace(Node& button, const Phrase& caption, int price);

} // namespace vialmix

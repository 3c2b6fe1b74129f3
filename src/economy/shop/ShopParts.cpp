/*
 * Builds the pieces of shop cells and buttons from theme plates and pictures, and returns those
 * that a caller has to switch or recolour later. Pieces added later lie over earlier ones, so the
 * caller's order of calls decides what covers what.
 */
#include "economy/shop/ShopParts.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/theme/Theme.h"

namespace vialmix {

Node& addTile(Node& cell) {
    // The slot is left empty because `stretch` fits the plate to the cell.
    return theme::plate(cell, "shop/tile", {}).node().stretch();
}

Node& addSpotlight(Node& cell) {
    constexpr Color kLight = Color::hex(0x9C8CFF, 0.9f);
    Node& light = theme::sheet(cell, "Spotlight");
    // Giving up the aspect lets the glow fill a cell that is taller than it is wide.
    theme::glow(light, {}, kLight).setKeepAspect(false).node().stretch({4, 8});
    theme::picture(light, "ui/sparkle", {{42, -46}, {40, 40}, Anchor::TopLeft}, palette::kSunlight);
    theme::picture(light, "ui/sparkle", {{-36, -88}, {26, 26}, Anchor::TopRight}, palette::kMist);
    return light;
}

void addPadlock(Node& cell) {
    theme::picture(cell, "ui/lock", {{-48, -52}, {68, 76}, Anchor::TopRight});
}

Node& addChosenMark(Node& cell) {
    // The tick is a child of the rim, so switching the returned node shows or hides both.
    Node& rim = theme::plate(cell, "shop/tile_chosen", {}).node().stretch();
    theme::picture(rim, "ui/tick", {{-44, 50}, {80, 80}, Anchor::BottomRight});
    return rim;
}

Button& addFreeCoinsButton(Node& parent, std::string name, const Slot& slot) {
    Button& button =
        theme::textButton(parent, std::move(name), "ui/coin",
                          plainText("+" + std::to_string(kShopAdCoins)), slot, theme::Tone::Green);
    theme::adBadge(button.node(), "AdBadge");
    return button;
}

void PriceFace::setAffordable(bool affordable) const {
    theme::setPlate(*plate, affordable ? "ui/button_gold" : "ui/button_grey");
    const Color ink = affordable ? palette::kInk : kWhite;
    caption->setColor(ink);
    price->setColor(ink);
    die->setColor(ink);
}

PriceFace addPriceFace(Node& button, const Phrase& caption, int price) {
    constexpr float kBesideDie = 52;
    PriceFace face;
    face.plate = &theme::plate(button, "ui/button_gold", {});
    Node& plate = face.plate->node().stretch();
    face.die = &theme::picture(plate, "icons/dice", {{78, 8}, {88, 88}, Anchor::Left});
    // The width is read from the button at once, so the button needs its size before this call.
    // One of 548 units gives a caption of 548 - 170 = 378.
    const Slot captionSlot{{kBesideDie, 46}, {button.size().x - 170, 46}};
    face.caption = &theme::label(plate, caption, captionSlot, theme::kCaptionFont);
    // The coin is centred at 52 - 72 = -20 and ends at 13. The price box runs from 24 to 204 and
    // is aligned left, so the number stays beside the coin whatever its length.
    theme::picture(plate, "ui/coin", {{kBesideDie - 72, -16}, {66, 66}});
    face.price = &theme::label(plate, {}, {{kBesideDie + 62, -14}, {180, 76}}, theme::kButtonFont)
                      .setAlign(HAlign::Left)
                      .setText(std::to_string(price));
    return face;
}

} // namespace vialmix

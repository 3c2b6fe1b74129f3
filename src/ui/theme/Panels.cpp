/*
 * Builds the compound parts of the theme from `plate`, `picture` and `lightLabel`, and hands back
 * pointers to the nodes a caller will change later. Builders add children in drawing order, so a
 * backdrop has to come before its panel, and a plate before its icon and words. `flag` leaves its
 * label without a width; `Flag::say` lays it out anew for each message.
 */
#include "ui/theme/Panels.h"

#include "engine/widgets/Bleed.h"
#include "platform/Strings.h"
#include "ui/theme/Theme.h"

namespace vialmix::theme {

Image& backdrop(Node& parent) {
    Node& sheet = theme::sheet(parent, "Backdrop");
    sheet.attach<Bleed>();
    Image& shade = sheet.attach<Image>().setColor(palette::kBackdrop);
    shade.raycastTarget = true;
    return shade;
}

Node& panel(Node& parent, std::string name, const Slot& slot) {
    Image& face = plate(parent, "ui/panel", slot);
    face.raycastTarget = true;
    return face.node().setName(std::move(name));
}

// The band follows the panel's width up to a limit: a panel of 900 gives min(900 - 190, 740) = 710
// and a heading 540 wide, while from 930 on the band stays at 740. The panel must have its size by
// then.
Text& ribbon(Node& panel, const Phrase& heading) {
    constexpr float kRoomForCloseButton = 190;
    constexpr float kWidest = 740;
    constexpr float kTails = 170;
    const float width = std::min(panel.rect().width() - kRoomForCloseButton, kWidest);
    Node& band = plate(panel, "ui/ribbon", {{0, -6}, {width, 160}, Anchor::Top}).node();
    return lightLabel(band, heading, {{0, 17}, {width - kTails, 108}}, kTitleFont);
}

Dialog dialog(Node& view, const Phrase& heading, Vec2 size, std::string closeName) {
    Dialog parts;
    parts.backdrop = &backdrop(view);
    parts.panel = &panel(view, "Panel", {{0, 0}, size});
    parts.title = &ribbon(*parts.panel, heading);
    if (!closeName.empty()) {
        // Without a name `close` stays null, so callers must check it before use.
        parts.close = &closeButton(*parts.panel, std::move(closeName));
    }
    return parts;
}

Image& card(Node& parent, std::string name, const Slot& slot) {
    Image& face = plate(parent, "ui/card", slot);
    face.node().setName(std::move(name));
    return face;
}

Toast toast(Node& parent, std::string name, const Phrase& message, const Slot& slot) {
    Node& root = plate(parent, "ui/toast", slot).node().setName(std::move(name));
    Text& text = lightLabel(root, message, {});
    text.node().stretch({36, 16}).setPosition({0, 4});
    return {&root, &text};
}

namespace {

constexpr float kFlagIconSide = 80;
constexpr float kFlagPadding = 40;

} // namespace

Flag flag(Node& parent, std::string name, const Slot& slot) {
    Node& root = plate(parent, "ui/toast", slot).node().setName(std::move(name));
    const Slot iconSlot{{kFlagPadding + kFlagIconSide / 2, 0}, Vec2(kFlagIconSide), Anchor::Left};
    Image& icon = picture(root, "icons/warning", iconSlot);
    // The width is 0 until `say` sets it; the height and the 4 units of lift given here are kept
    // by `say`.
    Text& text = lightLabel(root, {}, {{0, 4}, {0, slot.size.y - 16}});
    return {&root, &icon, &text};
}

// On a flag 900 wide, a picture puts the words' left edge at 160, leaving 700 units centred at x =
// 60; without one they start at 40 and get 820, centred at 0.
void Flag::say(const std::string& message, const std::string& picture) const {
    const float width = root->size().x;
    const float textLeft = picture.empty() ? kFlagPadding : kFlagPadding * 2 + kFlagIconSide;
    const float textWidth = width - textLeft - kFlagPadding;
    icon->node().setActive(!picture.empty());
    if (!picture.empty()) {
        // Line icons are white and need a tint; white leaves the other pictures in their own
        // colours.
        icon->setSprite(Sprite(picture)).setColor(isLineIcon(picture) ? palette::kGold : kWhite);
    }
    // Beside the icon: `place` mirrors both while the labels read from right to left.
    Node& words = text->node();
    place(words, {{-width / 2 + textLeft + textWidth / 2, words.position().y},
                  {textWidth, words.size().y}});
    text->setText(keepNumbersWithWords(message));
}

Pill pill(Node& parent, std::string name, const std::string& icon, const Slot& slot) {
    const float height = slot.size.y;
    // A coloured picture overhangs the plate: at height 100 it is 120 across and ends 110 from the
    // left edge, and the number's area starts at 117.5. The slot must be wider than 1.45 times its
    // height.
    const float iconSide = height * (isLineIcon(icon) ? 0.7f : 1.2f);
    Node& root = plate(parent, "ui/pill", slot).node().setName(std::move(name));
    Image& mark = picture(root, icon, {{height / 2, 0}, Vec2(iconSide), Anchor::Left});
    const Slot rest{{height * 0.45f, 1}, {slot.size.x - height * 1.45f, height}};
    return {&root, &mark, &lightLabel(root, {}, rest, height * 0.62f).setWrap(false)};
}

Pill coinPill(Node& parent, std::string name, const Slot& slot) {
    return pill(parent, std::move(name), "ui/coin", slot);
}

} // namespace vialmix::theme

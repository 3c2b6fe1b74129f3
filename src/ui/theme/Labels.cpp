/*
 * Makes text nodes that differ in size, weight, colour and shadow; label() does the common work,
 * and the others choose its arguments or adjust the Text it returns.
 */
#include "ui/theme/Labels.h"

#include "core/skins/SkinItem.h"
#include "engine/widgets/Text.h"
#include "ui/theme/Boxes.h"

namespace vialmix::theme {

Text& label(Node& parent, const Phrase& phrase, const Slot& slot, float fontSize, Color color) {
    Text& text = box(parent, "Label", slot).attach<Text>();
    text.setFontSize(fontSize).setWeight(FontWeight::ExtraBold).setWrap(true).setColor(color);
    // A phrase without a table is set as it stands; the others are bound to the text instead.
    if (phrase.table == Phrase::Table::None) {
        return text.setText(phrase.text());
    }
    bindText(text, phrase);
    return text;
}

Text& title(Node& parent, const Phrase& phrase, const Slot& slot) {
    return label(parent, phrase, slot, kTitleFont);
}

Text& body(Node& parent, const Phrase& phrase, const Slot& slot) {
    return label(parent, phrase, slot, kBodyFont).setWeight(FontWeight::Bold);
}

Text& caption(Node& parent, const Phrase& phrase, const Slot& slot) {
    return label(parent, phrase, slot, kCaptionFont, palette::kSoftInk).setWeight(FontWeight::Bold);
}

Text& lightLabel(Node& parent, const Phrase& phrase, const Slot& slot, float fontSize) {
    constexpr float kDropPerEm = 0.06f;
    // The shadow grows with the letters: a font of 50 drops it by 3 units.
    return label(parent, phrase, slot, fontSize, kWhite)
        .setShadow(palette::kTextShadow, {0, -fontSize * kDropPerEm});
}

Text& sceneLabel(Node& parent, const Phrase& phrase, const Slot& slot, float fontSize) {
    Text& text = label(parent, phrase, slot, fontSize, kWhite);
    // SkinItem gets both colours, of which white is the one the text starts with.
    text.node().attach<SkinItem>(kWhite, palette::kInk);
    return text;
}

} // namespace vialmix::theme

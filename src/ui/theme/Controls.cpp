/*
 * Puts together the larger controls from the theme's plates, labels and buttons. Each builder
 * hands back the control or a struct of its parts, and the caller drives it from there, since no
 * tap is connected here. Toggle and menu rows are list rows with a picture added in the room kept
 * free on the right.
 */
#include "ui/theme/Controls.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Mirroring.h"
#include "engine/widgets/ScrollView.h"
#include "ui/theme/Theme.h"

namespace vialmix::theme {
namespace {

void styleOption(Node& entry, const std::string& option, bool chosen) {
    setPlate(entry.attach<Image>(), chosen ? "ui/card_selected" : "ui/card_raised");
    body(entry, plainText(option), {}).node().stretch({28, 12});
    makeButton(entry);
}

} // namespace

Button& listRow(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                const Slot& slot, float rightRoom) {
    constexpr float kLeftRoom = 136;
    Node& row = plate(parent, "ui/card_raised", slot).node().setName(std::move(name));
    picture(row, icon, {{72, 4}, {72, 72}, Anchor::Left},
            isLineIcon(icon) ? palette::kPurple : kWhite);
    // The words lie between both rooms, so their middle shifts by half the difference. A 900 wide
    // row with 204 on the right gives words 560 wide around -34, from -314 to 246, which leaves
    // 136 and 204 at the ends.
    const Slot words{{(kLeftRoom - rightRoom) / 2, 4}, slot.size - Vec2(kLeftRoom + rightRoom, 24)};
    body(row, phrase, words).setAlign(HAlign::Left);
    // The plate is on the row itself here, so a row less than kMinTapSize high grows visibly,
    // plate and all.
    return makeButton(row);
}

void ToggleRow::show(bool isOn) const {
    on->setActive(isOn);
    off->setActive(!isOn);
}

ToggleRow toggleRow(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                    const Slot& slot) {
    const Slot lever{{-112, 4}, {154, 88}, Anchor::Right};
    Button& button = listRow(parent, std::move(name), icon, phrase, slot, 204);
    // Both pictures share one slot and the switch starts as on, so the owner has to call show()
    // with the real state.
    return {&button, &picture(button.node(), "ui/switch_on", lever).node(),
            &picture(button.node(), "ui/switch_off", lever).node().setActive(false)};
}

Button& menuRow(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                const Slot& slot) {
    Button& button = listRow(parent, std::move(name), icon, phrase, slot, 96);
    picture(button.node(), "icons/next", {{-58, 4}, {48, 48}, Anchor::Right}, palette::kSoftInk);
    return button;
}

void Tabs::select(int index) const {
    for (int i = 0; Button * tab : buttons) {
        setTone(*tab, i++ == index ? Tone::Purple : Tone::Pale);
    }
}

Tabs tabs(Node& parent, const std::vector<Tab>& entries, const Slot& slot) {
    constexpr float kSpacing = 12;
    Node& bar = row(parent, "Tabs", slot, kSpacing);
    // Adding one spacing to the width makes the gaps come out even: 948 wide with 4 tabs gives a
    // pitch of 240 and cells of 228, and 4 * 228 + 3 * 12 is 948 again.
    const float pitch = (slot.size.x + kSpacing) / static_cast<float>(entries.size());
    const Slot cell{{0, 0}, {pitch - kSpacing, slot.size.y}};
    Tabs parts;
    for (const auto& [name, icon, phrase] : entries) {
        parts.buttons.push_back(phrase.empty() ? &iconButton(bar, name, icon, cell)
                                               : &textButton(bar, name, icon, phrase, cell));
    }
    parts.select(0);
    return parts;
}

ProgressBar progressBar(Node& parent, std::string name, const Slot& slot) {
    Node& track = plate(parent, "ui/progress_track", slot).node().setName(std::move(name));
    Node& filled = sheet(track, "Fill");
    // Where the labels read from right to left the bar fills from the right, as they read.
    filled.attach<Mirroring>();
    Image& fill = setPlate(filled.attach<Image>(), "ui/progress_fill");
    // The words hang on the track, not on the fill, so the fill's mirroring does not reach them.
    Text& text = label(track, {}, {{0, 1}, slot.size}, slot.size.y * 0.66f);
    return {&track, &fill.setKeepEnd(true).setFillAmount(0), &text};
}

ScrollList scrollList(Node& parent, std::string name, const Slot& slot, Vec2 cellSize,
                      float spacing) {
    ScrollView& view = ScrollView::make(box(parent, std::move(name), slot));
    GridLayout& grid = view.content().attach<GridLayout>(cellSize, Vec2(spacing));
    // Half a spacing goes to the edges: 8 around cells that lie 16 apart.
    grid.setPadding(spacing / 2).setFitContent(true);
    return {&view, &view.content()};
}

InputField& inputField(Node& parent, std::string name, const Phrase& placeholder,
                       const Slot& slot) {
    InputField& field =
        InputField::make(plate(parent, "ui/input", slot).node().setName(std::move(name)));
    field.label().setFontSize(kBodyFont).setColor(palette::kInk);
    field.placeholder().setFontSize(kBodyFont).setColor(palette::kSoftInk);
    bindText(field.placeholder(), placeholder);
    return field;
}

Dropdown& dropdown(Node& parent, std::string name, std::vector<std::string> options,
                   const Slot& slot) {
    // A text button supplies the caption that captionOf() needs below; an icon button has none.
    Button& opener = textButton(parent, std::move(name), "icons/down", {}, slot, Tone::Pale);
    return opener.node().attach<Dropdown>(opener, captionOf(opener), std::move(options),
                                          styleOption);
}

} // namespace vialmix::theme

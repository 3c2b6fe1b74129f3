/*
 * Builds the settings, language and quit forms in code. Each public function registers a builder
 * with the scene's form manager under the form's id, so scene.forms must be set before the call. A
 * builder attaches the form's behaviour to the given node, makes the dialog and its widgets, and
 * stores pointers to them in the behaviour, which connects or updates them later. The language
 * list takes a further builder, buildLanguageItem, as the template of its rows.
 */
#include "ui/settingsform/SettingsForms.h"

#include "core/localisation/LanguageSprite.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/ScrollView.h"
#include "ui/effects/UnderLine.h"
#include "ui/forms/UIManager.h"
#include "ui/settingsform/LanguageItem.h"
#include "ui/settingsform/LanguageSVCtrl.h"
#include "ui/settingsform/LanguageUIForm.h"
#include "ui/settingsform/QuitConfirmUIForm.h"
#include "ui/settingsform/SettingsUIForm.h"
#include "ui/settingsform/SliderCtrl.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr Slot kRow{{0, 0}, {780, 136}};
constexpr Vec2 kTrackSize{224, 98};
/// Twenty rows of two fill the height that the list gives its content.
constexpr Vec2 kLanguageCell{436, 156};

// The type parameter picks the behaviour that runs the switch; the widgets and the members they
// are stored in are the same for each.
template <class Slider>
void addSwitch(Node& list, std::string name, const std::string& icon, const Phrase& phrase) {
    // The track's 224 units and 44 to spare make 268. The track is placed half of that, 134, in
    // from the row's right edge, which centres it in the room.
    constexpr float kRoom = kTrackSize.x + 44;
    Node& row = theme::listRow(list, std::move(name), icon, phrase, kRow, kRoom).node();
    const Slot place{{-kRoom / 2, 4}, kTrackSize, Anchor::Right};
    Node& track = theme::picture(row, "ui/slider_off", place).node();

    auto& slider = row.attach<Slider>();
    // The lit track has the size of the unlit one and covers it; the text and then the knob are
    // added after it.
    slider.Green = &theme::picture(track, "ui/slider_on", {{0, 0}, kTrackSize});
    slider.Text = &theme::lightLabel(track, {}, {{0, 0}, {100, 70}}, 44).setWrap(false);
    // The knob is a square as high as the track, 98 by 98.
    slider.Switch = &theme::picture(track, "ui/slider_knob", {{0, 0}, Vec2(kTrackSize.y)}).node();
}

Button& addLanguageRow(Node& list) {
    constexpr Slot kFlag{{-96, 2}, {108, 79}, Anchor::Right};
    constexpr float kRoom = 170;
    Button& row =
        theme::listRow(list, "Language", "icons/language", formText("language"), kRow, kRoom);
    Node& flag = theme::box(row.node(), "Flag", kFlag);
    flag.attach<Image>();
    // The flag's picture comes from this behaviour, so the image above it is attached without one.
    flag.attach<LanguageSprite>(Language::kFlagPicture);
    return row;
}

Button& addPrivacyLink(Node& panel, Vec2 position) {
    // The box that takes the tap has the full minimum height, though the icon, words and line
    // drawn inside it are smaller.
    Node& area = theme::box(panel, "PrivacyPolicy", {position, {640, theme::kMinTapSize}});
    Node& link = area.add("Link");
    theme::picture(link, "icons/privacy", {{-36, 0}, {48, 48}, Anchor::Left}, palette::kSoftInk);
    Text& words = theme::caption(link, viewText("setting_privacy"), {{0, 0}, {640, 60}});
    // The line is made with no width; UnderLine is given both it and the words.
    Node& line = theme::box(link, "Line", {{0, -28}, {0, 3}});
    line.attach<Image>().setColor(palette::kSoftInk);
    words.setWrap(false).node().attach<UnderLine>(words, line);
    return theme::makeButton(area);
}

UIForm& buildSettingsForm(Node& node) {
    auto& form = node.attach<SettingsUIForm>();
    const auto dialog =
        theme::dialog(node, viewText("setting_title"), {theme::kDialogWidth, 1270}, "Back");
    form.Back = dialog.close;

    // Six rows of 136 and five gaps of 16 take 896 of the 900 units, so one more row would need a
    // higher list and dialog.
    Node& list = theme::column(*dialog.panel, "Rows", {{0, 65}, {kRow.size.x, 900}}, 16);
    addSwitch<SoundSliderCtrl>(list, "Sound", "icons/sound", viewText("setting_sound"));
    addSwitch<VibrationSliderCtrl>(list, "Vibration", "icons/vibration",
                                   viewText("setting_vibration"));
    form.Shop = &theme::menuRow(list, "Shop", "icons/shop", formText("shop"), kRow);
    form.Language = &addLanguageRow(list);
    form.Mail = &theme::menuRow(list, "Mail", "icons/mail", formText("feedback"), kRow);
    form.Share = &theme::menuRow(list, "Share", "icons/share", formText("share"), kRow);

    form.PrivacyPolicy = &addPrivacyLink(*dialog.panel, {18, -452});
    form.Version = &theme::caption(*dialog.panel, {}, {{0, -548}, {400, 56}});
    return form;
}

// Serves as the list's template. LanguageSVCtrl casts the result to LanguageItem, and Init uses
// the picture, text and selection mark without a check, so all of them must be set here.
ItemBase& buildLanguageItem(Node& node) {
    auto& item = node.setSize(kLanguageCell).attach<LanguageItem>();
    theme::setPlate(node.attach<Image>(), "ui/card_raised");
    // The mark is a plate over the whole card with a tick in its corner; Init and the list's
    // selection decide whether it shows.
    item.Selected = &theme::plate(node, "ui/card_selected", {{0, 0}, kLanguageCell}).node();
    theme::picture(*item.Selected, "ui/tick", {{-30, -28}, {52, 52}, Anchor::TopRight});
    item.Image = &theme::box(node, "Flag", {{78, 3}, {109, 80}, Anchor::Left}).attach<Image>();
    // The name takes all the card beside the flag: the longest, Lëtzebuergesch, is one word that
    // cannot break, and shrinks less the more room it has.
    item.Text = &theme::label(node, {}, {{66, 4}, {284, 96}}, 42).setAlign(HAlign::Left);
    item.Button = &theme::makeButton(node);
    return item;
}

UIForm& buildLanguageForm(Node& node) {
    auto& form = node.attach<LanguageUIForm>();
    const auto dialog = theme::dialog(node, formText("language"), {980, 1540}, "Back");
    form.Back = dialog.close;

    Node& window = theme::box(*dialog.panel, "Languages", {{0, -22}, {900, 1290}});
    Node& content = ScrollView::make(window).content();
    // Two cells of 436 and a gap of 16 take 888 of the window's 900 units, so the grid has room
    // for two columns and not three.
    content.attach<GridLayout>(kLanguageCell, Vec2(16)).setPadding(10);
    auto& list = window.attach<LanguageSVCtrl>();
    // The list's onWake sizes Content and makes the rows, so the template and the content must
    // both be set before it runs.
    list.Template = buildLanguageItem;
    list.Content = &content;
    return form;
}

UIForm& buildQuitForm(Node& node) {
    auto& form = node.attach<QuitConfirmUIForm>();
    // Unlike the other two dialogs, this one is given no name for a close button; the player
    // answers with one of the two buttons below.
    Node& panel = *theme::dialog(node, formText("quit_title"), {theme::kDialogWidth, 800}).panel;
    theme::medallion(panel, "icons/quit", {0, 150});
    theme::body(panel, formText("quit_question"), {{0, -70}, {780, 140}});
    form.Cancel = &theme::textButton(panel, "Cancel", "icons/close", formText("cancel"),
                                     {{-202, -250}, theme::kHalfButton}, theme::Tone::Pale);
    form.Quit = &theme::textButton(panel, "Quit", "icons/quit", formText("quit"),
                                   {{202, -250}, theme::kHalfButton}, theme::Tone::Red);
    return form;
}

} // namespace

void addSettingsForm(PlayScene& scene) {
    scene.forms->addTemplate(SettingsUIForm::kId, buildSettingsForm);
}

void addLanguageForm(PlayScene& scene) {
    scene.forms->addTemplate(LanguageUIForm::kId, buildLanguageForm);
}

void addQuitForm(PlayScene& scene) {
    scene.forms->addTemplate(QuitConfirmUIForm::kId, buildQuitForm);
}

} // namespace vialmix

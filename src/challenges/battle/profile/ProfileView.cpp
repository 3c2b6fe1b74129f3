/*
 * Builds the profile dialog around one `TxNameVieCtr`, the editor, which is attached to the view
 * before the rows that connect to it. The name field, the die and the buy button call the editor,
 * while the OK button closes the dialog through its tool. Each avatar cell carries a `TxItemCtr`
 * with its index. The avatar price is one constant, used for the tags on the cells and for the buy
 * button.
 */
#include "challenges/battle/profile/ProfileView.h"

#include "challenges/battle/ProfileLabels.h"
#include "challenges/battle/profile/TxItemCtr.h"
#include "challenges/battle/profile/TxNameVieCtr.h"
#include "core/skins/SkinPictures.h"
#include "economy/coins/Coins.h"
#include "engine/widgets/InputField.h"
#include "ui/theme/Theme.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr int kColumns = 5;
constexpr Vec2 kCellSize{164, 176};
constexpr Vec2 kCellPitch{174, 186};
// The five columns run from -348 to -348 + 4 * 174 = 348, so the grid is centred in the panel.
constexpr Vec2 kFirstCell{-348, 210};
constexpr int kDieFrames = 6;
// The OK and buy buttons share this slot and cover each other exactly, so the editor is given the
// nodes of both.
constexpr Slot kMainButton{{0, -570}, theme::kWideButton};

void addCell(Node& panel, int index) {
    // Integer division gives the row, negated because y points up. Index 7 is column 2 of row 1,
    // so its cell is centred at (-348 + 2 * 174, 210 - 186) = (0, 24).
    const Vec2 place(index % kColumns, -(index / kColumns));
    const Slot slot{kFirstCell + place * kCellPitch, kCellSize};
    Node& cell = theme::card(panel, "avatar" + std::to_string(index), slot).node();
    theme::makeButton(cell);

    auto& item = cell.attach<TxItemCtr>();
    // The index is all that ties a cell to its avatar, so the cells must keep the order of the
    // avatar pictures.
    item.index = index;
    item.choose = &theme::plate(cell, "ui/card_selected", {{0, 0}, kCellSize}).node();
    item.tx = &theme::box(cell, "picture", {{0, 2}, {136, 136}}).attach<Image>();
    const theme::Pill tag = theme::coinPill(cell, "price", {{0, -62}, {140, 46}});
    tag.amount->setText(std::to_string(TxNameVieCtr::kAvatarPrice));
    item.price = tag.root;
}

void addNameRow(Node& panel, TxNameVieCtr& editor) {
    editor.nameInput =
        &theme::inputField(panel, "nameInput", viewText("your_name"), {{50, 400}, {490, 126}});
    editor.nameInput->changed.connect(&editor, &TxNameVieCtr::OnInputChange);
    editor.nameInput->editEnded.connect(&editor, &TxNameVieCtr::OnEditEnded);

    // The frames are numbered from 0 to 5. They have to be loaded before the die is made, as it
    // takes its first picture from `rolls.front()`.
    for (int frame = 0; frame < kDieFrames; ++frame) {
        editor.rolls.emplace_back("battle/dice/face/" + std::to_string(frame));
    }
    Button& die = theme::iconButton(panel, "roll", editor.rolls.front().name(),
                                    {{370, 398}, hud::kIconButtonSize}, theme::Tone::Purple);
    die.clicked.connect(&editor, &TxNameVieCtr::RollName);
    // The editor gets the icon inside the button, not the button's own plate, so it can change the
    // face alone.
    editor.roll = &theme::iconOf(die);
    editor.roll->node().setScale(1.25f);
}

void addMainButtons(const DialogView& dialog, TxNameVieCtr& editor) {
    Button& ok = theme::textButton(*dialog.panel, "okBtn", "icons/tick", viewText("ok"),
                                   kMainButton, theme::Tone::Green);
    ok.clicked.connect(dialog.tool, &AllViewTool::CloseBtn);
    editor.okBtn = &ok.node();

    Button& buy =
        theme::textButton(*dialog.panel, "buyBtn", "ui/coin", plainText(TxNameVieCtr::kAvatarPrice),
                          kMainButton, theme::Tone::Gold);
    buy.clicked.connect(&editor, &TxNameVieCtr::Buy);
    editor.buyBtn = &buy.node();
}

} // namespace

void addProfileView(BattleScene& scene) {
    const DialogView dialog = addDialogView(scene, "txView", viewText("profile"), {980, 1400});
    dialog.tool->isSonView = true;
    Node& panel = *dialog.panel;
    auto& editor = dialog.view->attach<TxNameVieCtr>();

    ProfileLabels preview;
    // `ProfileLabels` is used for its avatar alone; its other labels are not added here.
    preview.addAvatar(panel, {-325, 450}, 220);
    editor.tx = preview.avatar;
    addCoinCounter(panel, {{300, 535}, {264, 80}});
    addNameRow(panel, editor);
    // Four rows, or 20 avatars, end at 210 - 3 * 186 - 88 = -436. A fifth row would be centred at
    // -534 and run into the main buttons at -570.
    for (int index = 0; index < skinPictures::kAvatarCount; ++index) {
        addCell(panel, index);
    }
    addMainButtons(dialog, editor);
    scene.holder.txView = dialog.view;
}

} // namespace vialmix

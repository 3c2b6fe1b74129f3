/*
 * Builds the test controls and hands their nodes to GameSenceViewCtr, whose OpenTestBtns and
 * CloseTestBtns are connected to the opener and the closer. The shortcut tray, the level entry and
 * the group dropdown are stored as three separate nodes there. The language test view is built
 * first, because the language tile copies the pointer to it.
 */
#include "tools/debug/TestButtons.h"

#include "ballsort/GameManager.h"
#include "ballsort/play/BallBoosters.h"
#include "bottlewater/GameManager_Water.h"
#include "bottlewater/play/WaterBoosters.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "tools/debug/CTTestBtnCtr.h"
#include "tools/debug/LanguageTestViewCtr.h"
#include "tools/debug/TestTxt.h"
#include "tools/debug/Tray.h"
#include "ui/game/TestControls.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {
namespace {

using namespace testControls;
using theme::Tone;

// Halfway between the feature row and the strip.
constexpr float kTrayY = (hud::kFeatureRow.position.y + hud::kStrip.position.y) / 2;
constexpr float kTileWidth = 161;

// The ball game's manager is the fallback for whatever is not the bottle game.
void undoForFree() {
    if (Game::currentIs(GameKind::Bottles)) {
        GameManager_Water::instance->boosters->Undo(true);
    } else {
        GameManager::instance->boosters->Undo(true);
    }
}

Node& addLanguageTestView(PlayScene& scene) {
    constexpr Vec2 kCell{392, 130};
    const DialogView dialog = addDialogView(scene, "languageTestView", plainText("Test language"),
                                            {theme::kDialogWidth, 1440});
    auto& view = dialog.view->attach<LanguageTestViewCtr>();
    Node& list =
        *theme::scrollList(*dialog.panel, "languages", {{0, -30}, {820, 1260}}, kCell).content;
    for (const std::string& name : LanguageService::Instance().LanguageNames) {
        // The name is copied into the handler, which runs after this loop is over; the view is
        // held by reference.
        theme::listRow(list, name, "icons/language", plainText(name), {{0, 0}, kCell}, 20)
            .clicked.connect(&view, [&view, name] { view.Change(name); });
    }
    return *dialog.view;
}

void addShortcuts(Node& row, GameSenceViewCtr& views) {
    // The action is a plain function pointer, so a lambda with captures does not fit here. The
    // node is returned for callers that need to keep it.
    const auto add = [&](const char* name, const char* icon, const char* word, void (*action)()) {
        Button& button = Tile(row, name, icon, word, kTileWidth).button;
        button.clicked.connect(&views, action);
        return &button.node();
    };
    add("TestWin", "icons/trophy", "Win", TestWin);
    add("TestAddCoin", "icons/coin", "+300", TestAddCoin);
    add("TestDie", "icons/warning", "Dead end", TestDie);
    add("TestRate", "icons/star", "Rate", TestRate);
    views.testBtns.push_back(add("TestUndo", "icons/undo", "Free undo", undoForFree));

    // The caption starts empty because TestTxt writes the current language's name into it on
    // update. TestTxt looks for the Text on its own node, hence it is attached to the caption and
    // not to the button.
    const Tile language(row, "TestTxt", "icons/language", "", kTileWidth);
    auto& label = language.caption.node().attach<TestTxt>();
    // Copied once, so views.languageTestView must be set before this runs.
    label.view = views.languageTestView;
    language.button.clicked.connect(&label, &TestTxt::btn);
}

Node& addLevelEntry(Node& overlay) {
    constexpr float kHeight = kTestSwitch.size.y;
    // Centred at -206 and 324 wide, this spans -368 to -44. The dropdown at 168, 400 wide, spans
    // -32 to 368, which leaves a gap of 12.
    Node& entry = theme::box(overlay, "levelEntry",
                             {{-206, kTestSwitch.position.y}, {324, kHeight}, Anchor::Top});
    InputField& input =
        theme::inputField(entry, "testGoToTxt", plainText("Level"), {{-69, 0}, {186, kHeight}});
    // Takes and ignores whatever the two signals pass, so submitting the field and pressing the
    // button share one handler. The text is read at the time of the call.
    const auto go = [&input](auto&&...) { TestGoToLv(input.text()); };
    input.submitted.connect(&input, go);
    theme::iconButton(entry, "TestGoToLv", "icons/play", {{98, 0}, kTestSwitch.size}, Tone::Green)
        .clicked.connect(&input, go);
    return entry;
}

Node& addGroupChoice(Node& overlay) {
    // The order of these names matters: CTTestBtnCtr casts the chosen index straight to the enum.
    Dropdown& groups =
        theme::dropdown(overlay, "dd", {"none", "origin", "contrast_PK", "contrast_Tip", "all"},
                        {{168, kTestSwitch.position.y}, {400, kTestSwitch.size.y}, Anchor::Top});
    groups.node().attach<CTTestBtnCtr>().dd = &groups;
    return groups.node();
}

} // namespace

void addTestButtons(PlayScene& scene, Node& overlay) {
    GameSenceViewCtr& views = scene.views;
    views.languageTestView = &addLanguageTestView(scene);

    const Tray tray(overlay, "testButtons", kTrayY, Anchor::Top);
    addShortcuts(tray.addRow(0), views);
    views.testBtn1 = &tray.plate;
    views.testBtn2 = &addLevelEntry(overlay);
    views.testBtn3 = &addGroupChoice(overlay);

    // The opener covers the closer until it is used.
    Button& close = theme::iconButton(overlay, "closeTest", "icons/close", kTestSwitch, Tone::Red);
    close.clicked.connect(&views, &GameSenceViewCtr::CloseTestBtns);
    views.closeTest = &close.node();
    // Shares the closer's slot, so it has to be built second to lie on top.
    Button& open = theme::iconButton(overlay, "openTest", "icons/wrench", kTestSwitch, Tone::Blue);
    open.clicked.connect(&views, &GameSenceViewCtr::OpenTestBtns);
    views.openTest = &open.node();
}

} // namespace vialmix

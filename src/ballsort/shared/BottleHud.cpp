/*
 * Builds the controls around a bottle board and returns them as a struct of plain pointers. build
 * makes the root first, then the tool row, then the buttons, since each step hangs its nodes on an
 * earlier one. Restart, undo, extra bottle and answer are left unconnected for the game.
 * Afterwards offerExtraBottle and refreshCaption change what shows, and buttonOf maps a booster to
 * its node.
 */
#include "ballsort/shared/BottleHud.h"

#include "challenges/tutorial/GuideCtr.h"
#include "core/localisation/LanguageText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TapArea.h"
#include "engine/widgets/Text.h"
#include "ui/game/PlayScene.h"
#include "ui/hud/BoostTxtTool.h"
#include "ui/hud/ToolRow.h"
#include "ui/theme/HudLayout.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/SkipBtnActCtr.h"

namespace vialmix {
namespace {

constexpr Slot kToolCover{{0, hud::kToolRowY}, {1080, 240}, Anchor::Bottom};

void addTopRow(BottleHud& parts, GameSenceViewCtr& views) {
    theme::iconButton(*parts.root, "OpenSettingView", "icons/settings", hud::kSettings)
        .clicked.connect(&views, &GameSenceViewCtr::OpenSettingView);
    parts.restart = &theme::iconButton(*parts.root, "Restart", "icons/restart", hud::kRestart);
    parts.lvTxt = &theme::sceneLabel(*parts.root, {}, hud::kLevelCaption);
    bindLevelCaption(*parts.lvTxt);
}

// Shares the slot of the extra-bottle button and begins hidden. It takes no taps and merely shows
// that the booster is spent.
Node& addSpentMarker(Node& parent, const Slot& slot) {
    Button& marker = theme::iconButton(parent, "unableAddBottle", boosterKind(BoostType::add).icon,
                                       slot, theme::Tone::Grey);
    return marker.setInteractable(false).node().setActive(false);
}

void addTools(BottleHud& parts) {
    Node& tools = *parts.tools;
    parts.undo = &addBoostButton(tools, "Undo", hud::kUndo, BoostType::undo);
    parts.addBottle = &addBoostButton(tools, "AdToAddBottle", hud::kAddTube, BoostType::add);
    parts.unableAddBottle = &addSpentMarker(tools, hud::kAddTube);
}

/// The skip button waits at the side until it is needed, unless the answer leaves it a place.
void addAnswerAndSkip(BottleHud& parts, GameSenceViewCtr& views, bool withAnswer) {
    Node& tools = *parts.tools;
    // The answer and the skip button compete for the hint slot. With an answer, skip goes on the
    // root instead; without one, it fills the slot as an ordinary booster button.
    if (withAnswer) {
        parts.answer = &addBoostButton(tools, "AdToTip", hud::kHint, BoostType::tip);
        parts.skipBtnObj = &addSkipButton(*parts.root);
    } else {
        Button& skip = addBoostButton(tools, "passBtn", hud::kHint, BoostType::pass);
        skip.clicked.connect(&views, &GameSenceViewCtr::OpenPassView);
        parts.skipBtnObj = &skip.node();
    }
    views.passBtn = parts.skipBtnObj;
}

} // namespace

BottleHud BottleHud::build(PlayScene& scene, bool withAnswer) {
    BottleHud parts;
    parts.root = &theme::sheet(scene.hud, "BottleHud");
    addTopRow(parts, scene.views);
    parts.tools = &theme::sheet(*parts.root, "tools");
    parts.tools->attach<ToolRow>();
    addTools(parts);
    addAnswerAndSkip(parts, scene.views, withAnswer);
    // The guide is optional: a scene without one gets the same HUD.
    if (auto* guide = scene.services.getInChildren<GuideCtr>()) {
        guide->guideHideObjs.at(GuideCtr::kBallSceneOnly) = parts.tools;
        guide->guideHideObjs.push_back(&parts.restart->node());
    }

    parts.downBtnMask = &theme::box(*parts.root, "downBtnMask", kToolCover).setActive(false);
    parts.downBtnMask->attach<TapArea>();
    // Hangs among the scene's blockers and not under root, because BallReplay hides root during a
    // replay and still needs this mask at its end.
    parts.mask = &theme::blocker(scene.blockers, "mask").setActive(false);
    return parts;
}

// Exactly one of the two shows after this. payForExtraBottle reads the marker to refuse a second
// bottle, so they have to change together.
void BottleHud::offerExtraBottle(bool offered) const {
    addBottle->node().setActive(offered);
    unableAddBottle->setActive(!offered);
}

void BottleHud::refreshCaption() const {
    // Runs the language-change handler by hand, so the caption is refreshed although the language
    // stays the same.
    lvTxt->node().get<LanguageText>()->LanguageCtr_changeEvent();
}

// Gives null for the answer booster when the HUD was built without one, so callers have to allow
// for it. The skip control is kept as a node and not as a Button, hence its early return.
Node* BottleHud::buttonOf(BoostType booster) const {
    const Button* button = nullptr;
    switch (booster) {
    case BoostType::undo:
        button = undo;
        break;
    case BoostType::add:
        button = addBottle;
        break;
    case BoostType::tip:
        button = answer;
        break;
    case BoostType::pass:
        return skipBtnObj;
    }
    return button ? &button->node() : nullptr;
}

} // namespace vialmix

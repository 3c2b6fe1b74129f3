/*
 * Builds the replay controls under one hidden sheet and returns plain pointers to them, so that
 * each copy of the struct drives the same widgets. `build` must come first, since the other
 * methods use its pointers unchecked.
 */
#include "ui/hud/ReplayBar.h"

#include "engine/widgets/CanvasGroup.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr Slot kCaption{{0, -220}, {960, 90}, Anchor::Top};
constexpr Slot kProgress{{0, -310}, {640, 56}, Anchor::Top};

} // namespace

ReplayBar ReplayBar::build(Node& parent, std::string leaveName) {
    using theme::Tone;
    Node& sheet = theme::sheet(parent, "tipActShowObj").setActive(false);
    sheet.attach<CanvasGroup>();

    ReplayBar bar;
    bar.root = &sheet;
    bar.caption = &theme::sceneLabel(sheet, {}, kCaption, theme::kBodyFont);
    const theme::ProgressBar progress = theme::progressBar(sheet, "Progress", kProgress);
    bar.tipActJinDu = progress.text;
    bar.fill = progress.fill;

    bar.stop = &theme::iconButton(sheet, "StopTipAct", "icons/stop", hud::kUndo, Tone::Red);
    // Pause and play stand in the same place, `hud::kAddTube`, so just one may be active; the
    // `showPaused(false)` below sets that up.
    bar.tipActZt =
        &theme::iconButton(sheet, "tipActZt", "icons/pause", hud::kAddTube, Tone::Purple);
    bar.tipActPlay =
        &theme::iconButton(sheet, "tipActPlay", "icons/play", hud::kAddTube, Tone::Green);
    bar.leave =
        &theme::iconButton(sheet, std::move(leaveName), "icons/skip", hud::kHint, Tone::Purple);
    bar.showPaused(false);
    return bar;
}

void ReplayBar::showProgress(int step, int stepCount) const {
    tipActJinDu->setText(std::to_string(step) + separator + std::to_string(stepCount));
    // Step 3 of 12 fills 0.25. The floor of 1 keeps a count of zero from dividing by zero.
    fill->setFillAmount(static_cast<float>(step) / static_cast<float>(std::max(stepCount, 1)));
}

void ReplayBar::showPaused(bool paused) const {
    tipActPlay->node().setActive(paused);
    tipActZt->node().setActive(!paused);
}

void ReplayBar::setInteractable(bool interactable) const {
    // Relies on the group that `build` attached to the sheet, which covers all the buttons at
    // once.
    root->get<CanvasGroup>()->setInteractable(interactable);
}

} // namespace vialmix

#include "ui/hud/ReplayBar.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hud/SolvingTxtCtr.h"
#include "ui/theme/Boxes.h"
#include "ui/theme/Buttons.h"
#include "ui/theme/Controls.h"
#include "ui/theme/HudLayout.h"
#include "ui/theme/Labels.h"

namespace vialmix {
namespace {

constexpr Slot kPause{{-400, 0}, hud::kToolSize};
constexpr Slot kStop{{400, 0}, hud::kToolSize};
constexpr Slot kCaption{{0, 44}, {520, 70}};
constexpr Slot kProgress{{0, -36}, {520, 56}};

} // namespace

ReplayBar ReplayBar::build(Node& parent) {
    ReplayBar bar;
    bar.root = &theme::sheet(parent, "tipActShowObj").setActive(false);
    Node& row = theme::box(*bar.root, "controls", hud::kToolBar);
    bar.tipActZt = &theme::iconButton(row, "tipActZt", "icons/pause", kPause, theme::Tone::Purple);
    bar.tipActPlay =
        &theme::iconButton(row, "tipActPlay", "icons/play", kPause, theme::Tone::Green);
    bar.stop = &theme::iconButton(row, "StopTipAct", "icons/stop", kStop, theme::Tone::Red);

    Text& caption = theme::sceneLabel(row, {}, kCaption, theme::kBodyFont);
    caption.node().attach<SolvingTxtCtr>(viewText("replay_solving"));
    const theme::ProgressBar progress = theme::progressBar(row, "progress", kProgress);
    bar.tipActJinDu = progress.text;
    bar.fill = progress.fill;
    bar.showPaused(false);
    return bar;
}

void ReplayBar::showProgress(int step, int stepCount) const {
    tipActJinDu->setText(std::to_string(step) + '/' + std::to_string(stepCount));
    fill->setFillAmount(static_cast<float>(step) / static_cast<float>(std::max(stepCount, 1)));
}

void ReplayBar::showPaused(bool paused) const {
    tipActPlay->node().setActive(paused);
    tipActZt->node().setActive(!paused);
}

} // namespace vialmix

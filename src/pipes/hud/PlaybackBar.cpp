/*
 * Lays out a progress bar and four playback buttons on a sheet, then shows whatever state it is
 * told. Stop and skip go straight to the playback, while pause and play are left for the caller to
 * connect through their public pointers.
 */
#include "pipes/hud/PlaybackBar.h"

#include <fmt/core.h>

#include "engine/widgets/CanvasGroup.h"
#include "pipes/play/AnswerPlayback.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr Slot kProgress{{0, -310}, {640, 56}, Anchor::Top};

} // namespace

PlaybackBar& PlaybackBar::build(Node& sheet, AnswerPlayback& playback) {
    PlaybackBar& bar = sheet.attach<PlaybackBar>();
    // One group over the whole sheet lets `setInteractable` switch every control together.
    bar.group_ = &sheet.attach<CanvasGroup>();

    const theme::ProgressBar progress = theme::progressBar(sheet, "Progress", kProgress);
    bar.fill_ = progress.fill;
    bar.tipActJinDu = progress.text;

    theme::iconButton(sheet, "StopTipAct", "icons/stop", hud::kUndo, theme::Tone::Red)
        .clicked.connect(&playback, &AnswerPlayback::StopTipAct);
    // Shares its slot with `tipActPlay`, so `showPaused` must be called to leave just one visible.
    bar.tipActZt =
        &theme::iconButton(sheet, "tipActZt", "icons/pause", hud::kAddTube, theme::Tone::Purple);
    bar.tipActPlay =
        &theme::iconButton(sheet, "tipActPlay", "icons/play", hud::kAddTube, theme::Tone::Green);
    theme::iconButton(sheet, "EndDCAutoPlay_btn", "icons/skip", hud::kHint, theme::Tone::Purple)
        .clicked.connect(&playback, &AnswerPlayback::EndDCAutoPlay_btn);
    return bar;
}

void PlaybackBar::showProgress(int done, int steps) {
    tipActJinDu->setText(fmt::format("{} / {}", done, steps));
    // No steps gives an empty bar instead of a division by zero. The casts keep the fraction: 3 of
    // 12 fills 0.25, where whole numbers would give 0.
    fill_->setFillAmount(steps > 0 ? static_cast<float>(done) / static_cast<float>(steps) : 0);
}

void PlaybackBar::showPaused(bool paused) {
    tipActPlay->node().setActive(paused);
    tipActZt->node().setActive(!paused);
}

void PlaybackBar::setInteractable(bool interactable) {
    group_->setInteractable(interactable);
}

} // namespace vialmix

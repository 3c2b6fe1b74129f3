/*
 * Shows the lesson that belongs to a level and, on the first one, follows the player's taps.
 * GuideHandler sets the starting state; from then on the board's signals move the hand, toggle the
 * caption and hide the hand when a pour starts. onWake must have connected them for that to work.
 */
#include "pipes/play/PipeGuide.h"

#include "challenges/tutorial/GuideCtr.h"
#include "core/localisation/Phrase.h"
#include "core/state/GameState.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/Pipe.h"
#include "pipes/board/PipeManager.h"
#include "pipes/hud/GameUIForm.h"

namespace vialmix {
namespace {

constexpr int kTapLesson = 1;
constexpr int kColourLesson = 2;
constexpr int kToolLesson = 4;
/// High on the glass, so that the hand leaves the water in sight.
constexpr Vec2 kFingertip{10, 150};

} // namespace

void PipeGuide::onWake() {
    game_.board->pipeLifted.connect(this, &PipeGuide::onPipeLifted);
    game_.board->pipeLowered.connect(this, &PipeGuide::onPipeLowered);
    game_.board->pourStarted.connect(
        this, [](Move) { GameUIForm::instance->ClickAnim->setActive(false); });
}

void PipeGuide::GuideHandler(int level) {
    if (game_.isBattle) {
        return;
    }
    GameUIForm& form = *GameUIForm::instance;
    // Clears the previous level's hand and caption first, as most levels set up nothing in their
    // place.
    HideGuide();
    form.SetTools(level >= kToolLesson);
    if (level == kTapLesson) {
        bindText(*form.GuideText, formText("guide_1"));
        pointAt(0);
    } else if (level == kColourLesson) {
        bindText(*form.GuideText, formText("guide_2"));
        form.GuideText->node().setActive(true);
    } else if (level == kToolLesson) {
        GuideCtr::instance->ShowGuide4();
        // Level 4 is the first with tools, but its answer button stays hidden.
        form.ShowAnswer->node().setActive(false);
    }
}

void PipeGuide::HideGuide() {
    GameUIForm::instance->ClickAnim->setActive(false);
    GameUIForm::instance->GuideText->node().setActive(false);
}

void PipeGuide::levelWon() {
    GuideCtr::instance->closeGuide4();
}

void PipeGuide::revealFeatures() {
    if (GameState::chosenLevel() >= kToolLesson) {
        GuideCtr::instance->Show();
    }
}

// The board's signals arrive in every mode and level, so the two handlers filter with this.
bool PipeGuide::isFirstLesson() const {
    return game_.mode() == PlayMode::Normal && GameState::chosenLevel() == kTapLesson;
}

void PipeGuide::pointAt(int pipeId) {
    // Without a node for that pipe, the hand stays as it is.
    if (const Node* tapArea = game_.containerNode(pipeId)) {
        Node& hand = *GameUIForm::instance->ClickAnim;
        hand.setWorldPosition(tapArea->toWorld(kFingertip)).setActive(true);
    }
}

void PipeGuide::onPipeLifted(const Pipe& pipe) {
    if (isFirstLesson()) {
        // Lifting pipe 0 sends the hand to pipe 1 as the target; lifting another sends it to pipe
        // 0.
        pointAt(pipe.Id == 0 ? 1 : 0);
        GameUIForm::instance->GuideText->node().setActive(true);
    }
}

void PipeGuide::onPipeLowered() {
    if (isFirstLesson()) {
        GameUIForm::instance->GuideText->node().setActive(false);
    }
}

} // namespace vialmix

/*
 * Switches the tutorial panels and the hidden HUD buttons according to the chosen level.
 * `CheckGuide` picks what a level shows, while the level-started signal takes down the panels that
 * belong to other levels. `ShowGuide2` turns on the shared flag without which `CheckGuide2Func`
 * places no marks, and `closeGuide2` turns it off again.
 */
#include "challenges/tutorial/GuideCtr.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "platform/Preferences.h"
#include "ui/game/Game.h"
#include "ui/game/GameEvents.h"

namespace vialmix {

namespace {

constexpr int kFirstLevelWithTools = 4;
constexpr std::size_t kTutorialCapacity = 4;
/// From the top of a container to its mark.
constexpr float kMarkLift = 70;

// `lifted` must not be empty, since its last element is read; `CheckGuide2Func` returns before
// that can happen. A target {1, 2, 2} takes a lifted 2, but {1, 2, 2, 2} is full and refuses it
// although the colours match.
bool accepts(const std::vector<int>& target, const std::vector<int>& lifted) {
    return target.empty() || (target.size() < kTutorialCapacity && target.back() == lifted.back());
}

} // namespace

void GuideCtr::onEnable() {
    instance = this;
    // `CheckGuide` has no branch above level 4, so from level 5 on the buttons are revealed here.
    if (GameState::chosenLevel() >= kFirstLevelWithTools) {
        Show();
    }
    gameEvents().levelStarted.connect(this, &GuideCtr::closePastGuides);
}

void GuideCtr::closePastGuides() {
    const int level = GameState::chosenLevel();
    for (const auto& [guide, ownLevel] : {std::pair{guide_1, 1}, {guide_2, 2}, {guide_4, 4}}) {
        // A game may leave a panel null, as the pipe game does with the first two. If the level
        // has not changed, its own panel stays up.
        if (guide && level != ownLevel) {
            guide->setActive(false);
        }
    }
}

void GuideCtr::CheckGuide() {
    const int level = GameState::chosenLevel();
    if (level == 1) {
        ShowGuide1();
    } else if (level == 2) {
        ShowGuide2();
    } else if (level == 3) {
        Hide();
    } else if (level == kFirstLevelWithTools) {
        ShowGuide4();
    }
}

void GuideCtr::ShowGuide1() {
    guide_1->setActive(true);
    secretStore().setBool("guide_1_hasshow", true);
    Hide();
}

void GuideCtr::ShowGuide2() {
    // The marks are children of the panel and keep their own active state, so old ones would come
    // back with it.
    HideAllTF();
    guide_2->setActive(true);
    secretStore().setBool("guide_2_hasshow", true);
    *guide_2_on = true;
    Hide();
}

void GuideCtr::ShowGuide4() {
    if (std::exchange(guide_4_hasshow, true)) {
        return;
    }
    guide_4->setActive(true);
    if (game != GameKind::Pipes) {
        Show();
    }
}

bool GuideCtr::mayShow(std::size_t index) const {
    switch (index) {
    case kBallSceneOnly:
        return game != GameKind::Pipes;
    case kWithRankList:
        return ContrastTestCtr::V35IsRank();
    case kPipeBattles:
        return game == GameKind::Pipes && ContrastTestCtr::V40IsPK();
    default:
        return true;
    }
}

void GuideCtr::Show() {
    for (std::size_t i = 0; i < guideHideObjs.size(); ++i) {
        // The index decides the condition, so the order of the list matters; places past the named
        // ones are shown without one. An object whose condition fails is left as it is, not
        // hidden.
        if (guideHideObjs[i] && mayShow(i)) {
            guideHideObjs[i]->setActive(true);
        }
    }
}

void GuideCtr::Hide() {
    for (Node* hidden : guideHideObjs) {
        if (hidden) {
            hidden->setActive(false);
        }
    }
}

void GuideCtr::CheckGuide2Func(int selectIndex) {
    const Game& game = *Game::current();
    const auto tubes = game.snapshot().tubes;
    // A negative index turns into a huge unsigned number, so the range check below rejects it too.
    const auto lifted = static_cast<std::size_t>(selectIndex);
    if (!*guide_2_on || lifted >= marks.size() || tubes.size() < marks.size() ||
        tubes[lifted].empty()) {
        return;
    }
    for (std::size_t other = 0; other < marks.size(); ++other) {
        if (other == lifted || !canBeMarked(static_cast<int>(other))) {
            continue;
        }
        const Rect bounds = game.containerNode(static_cast<int>(other))->worldBounds();
        // With container 0 lifted, containers 1 and 2 each get a tick or a cross. Marks are only
        // turned on here; `HideAllTF` clears them.
        Node& mark =
            accepts(tubes[other], tubes[lifted]) ? *marks[other].tick : *marks[other].cross;
        mark.setWorldPosition({bounds.centre().x, bounds.max.y + kMarkLift}).setActive(true);
    }
}

void GuideCtr::HideAllTF() {
    for (const Marks& pair : marks) {
        // Ticks and crosses are filled in together, so a tick that is set vouches for its cross.
        if (pair.tick) {
            pair.tick->setActive(false);
            pair.cross->setActive(false);
        }
    }
}

void GuideCtr::closeGuide2() {
    // The exchange comes first, so the flag is cleared even in a scene without the panel.
    if (std::exchange(*guide_2_on, false) && guide_2) {
        HideAllTF();
        guide_2->setActive(false);
    }
}

void GuideCtr::closeGuide4() const {
    if (guide_4) {
        guide_4->setActive(false);
    }
}

} // namespace vialmix

/*
 * Raises the player's rank after wins and drives the world list. From level 5 on, the rankMayRise
 * event either opens the list with an animated climb or changes the rank quietly. For a shown rise
 * the new rank is stored at once, while the static rank keeps the old value until the end of Act,
 * since the list is filled and the climb measured from it. Enabling the view leads to onViewShown,
 * which rebuilds rows and podium from rank and the stored rivals.
 */
#include "challenges/rank/RankViewCtr.h"

#include <algorithm>

#include <fmt/core.h>

#include "challenges/rank/RankItem.h"
#include "core/localisation/Phrase.h"
#include "core/services/analytics/FlurryEvents.h"
#include "core/state/GameState.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "ui/game/GameEvents.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {

static_assert(Rivals::kPictureCount >= skinPictures::kAvatarCount,
              "the player's flag is that of the avatar worn");

namespace {

constexpr int kFirstRankedLevel = 5;
constexpr int kWinsPerShownRise = 2;
constexpr int kBestStartingRank = 11201;
constexpr int kWorstStartingRank = 11250;
/// A stored rank beyond this is damaged.
constexpr int kWorstRank = 999'999;

/// More rows than these would move out of sight.
constexpr int kMostRowsPushedDown = 3;
constexpr float kClimbingScale = 1.2f;
constexpr float kBreath = 0.1f;
constexpr float kFinalPause = 0.5f;

struct Gain {
    int fromRank;
    int least;
    int most;
};

// Searched from the top, so fromRank has to fall from entry to entry. Rank 5000 skips the first
// three and gains 12 to 20 places. No entry gains enough to take its lowest rank below 1, and rank
// 1 matches none, so it gains 0.
constexpr std::array<Gain, 11> kGains{{
    {9200, 17, 23},
    {7400, 14, 22},
    {5700, 13, 21},
    {4100, 12, 20},
    {2700, 10, 18},
    {1500, 8, 16},
    {700, 5, 11},
    {400, 1, 5},
    {200, 0, 4},
    {100, 0, 2},
    {2, 0, 1},
}};

Tween moveRows(Node& node, int rows, float duration) {
    return moveYTo(node, node.position().y + static_cast<float>(rows) * RankViewCtr::kRowPitch,
                   duration);
}

} // namespace

void RankViewCtr::SetRank() {
    *rank = plainStore().getInt(rankKey);
    if (*rank <= 0 || *rank > kWorstRank) {
        *rank = chance().rangeInclusive(kBestStartingRank, kWorstStartingRank);
    }
    plainStore().setInt(rankKey, *rank);
}

int RankViewCtr::GetRankUp() {
    for (const Gain& gain : kGains) {
        if (*rank >= gain.fromRank) {
            return chance().rangeInclusive(gain.least, gain.most);
        }
    }
    return 0;
}

void RankViewCtr::onWake() {
    gameEvents().rankMayRise.connect(this, [this](bool& listOpened) {
        listOpened = TryOpenRankView_PassGame();
        if (!listOpened && GameState::chosenLevel() >= kFirstRankedLevel) {
            SetRankUpWithoutOpenView();
        }
    });
}

bool RankViewCtr::TryOpenRankView_PassGame() {
    const int level = GameState::chosenLevel();
    if (level < kFirstRankedLevel) {
        return false;
    }
    // Lets a win at level 5 qualify at once: 2 plus 1 passes the threshold. After a shown rise the
    // count restarts at 0, so the next win makes it 1 and stays quiet, and the one after makes it
    // 2.
    if (level == kFirstRankedLevel) {
        *passCount = kWinsPerShownRise;
    }
    *passCount += 1;
    // A draw of 0 leaves passCount as it is, so the next win tries again.
    up = *passCount >= kWinsPerShownRise ? GetRankUp() : 0;
    if (up == 0) {
        return false;
    }
    *passCount = 0;
    GameSenceViewCtr::instance->rankBtnObj->setActive(true);
    plainStore().setInt(rankKey, *rank - up);

    // The player may have opened the list since the winning move.
    rankView->setActive(false).setActive(true);
    // Enabling the view has just run onViewShown, which allows closing, so both ways out are
    // blocked after it and not before.
    rankView->get<AllViewTool>()->isUseBackClose = false;
    rankViewCloseBtn->setActive(false);
    startRoutine(Act());
    return true;
}

void RankViewCtr::SetRankUpWithoutOpenView() {
    up = GetRankUp();
    plainStore().setInt(rankKey, *rank - up);
    logInfo(fmt::format("SetRankUpWithoutOpenView   rank:{}   up:{}", *rank, up));
    *rank -= up;
}

void RankViewCtr::OpenRankViewBtn() const {
    AllViewTool::open(rankView);
}

void RankViewCtr::onViewShown() {
    rankView->get<AllViewTool>()->isUseBackClose = true;
    InitRandomList();
    rankViewCloseBtn->setActive(true);
    rankViewContinueBtn->setActive(false);
}

void RankViewCtr::ContinueToWinView() const {
    rankView->get<AllViewTool>()->CloseAct_RankView();
    GameSenceViewCtr::instance->openWinView();
}

void RankViewCtr::InitRandomList() {
    // Near the top the list stands still, and the player's row moves up in it.
    const int placeAtHome = std::max(*rank, kPodiumPlaces);
    fillOwnRow(placeAtHome - *rank);
    allRankItems->setPosition(allRankItems_ori);
    for (int row = 0; row < kRowCount; ++row) {
        RankItem& item = *rankItems[row];
        // Rows count upwards: at rank 100 row 0 is place 102, row 2 is 100 and row 28 is 74. The
        // row at the player's own place is hidden but still gets its rival.
        const int place = placeAtHome + kOwnRow - row;
        item.node().setPosition(rankItems_orip[row]).setActive(place >= 1 && place != *rank);
        if (place >= 1) {
            item.SetRankAndRandom(place, rivals_);
        } else {
            item.SetRank(place);
        }
    }
    for (int place = 1; place <= kPodiumPlaces; ++place) {
        RankItem& step = *rankItems_123[place - 1];
        step.SetRankAndRandom(place, rivals_);
        if (place == *rank) {
            step.showPlayer();
        }
    }
    Save();
}

void RankViewCtr::fillOwnRow(int rowsRaised) const {
    RankItem& own = *rankItem_self;
    own.node().setPosition(rankItem_self_orip + Vec2(0, rowsRaised) * kRowPitch);
    own.SetRank(*rank);
    bindText(*own.lvTxt, viewText("level_short", GameState::chosenLevel() - 1));
}

// Rows are stored from the bottom up, so where a pushed row shows the same number as one below it,
// the pushed rival is the one kept.
void RankViewCtr::Save() const {
    for (const RankItem* row : rankItems) {
        row->save();
    }
    for (const RankItem* step : rankItems_123) {
        step->save();
    }
}

Routine RankViewCtr::Act() {
    const int newRank = *rank - up;
    Node& own = rankItem_self->node();
    mask->setActive(true);
    co_await seconds(wait);

    scaleTo(own, kClimbingScale, t1).ease(Ease::Linear);
    co_await seconds(t1 + kBreath);

    startRoutine(RankAct());
    climb();
    co_await seconds(t2 + kBreath);

    scaleTo(own, 1.0f, t1).ease(Ease::Linear);
    pushRivalsDown(newRank);
    stepOntoPodium(newRank);
    Save();
    co_await seconds(t1 + kFinalPause);

    mask->setActive(false);
    *rank = newRank;
    FlurryEvents::instance->CtRankEvent(newRank);
    rankViewContinueBtn->setActive(true);
}

Routine RankViewCtr::RankAct() const {
    const int from = *rank;
    const int steps = up;
    for (int step = 1; step <= steps; ++step) {
        rankItem_self->SetRank(from - step);
        // Splits the climb evenly: a rise of 15 changes the number every 0.1 seconds.
        co_await seconds(t2 / static_cast<float>(steps));
    }
}

void RankViewCtr::climb() const {
    if (*rank <= kPodiumPlaces) {
        moveRows(rankItem_self->node(), up, t2);
    } else {
        moveRows(*allRankItems, -up, t2);
    }
}

void RankViewCtr::pushRivalsDown(int newRank) const {
    // Finds the row that shows newRank: rising from 100 to 95, the front row is 102, so it is row
    // 7. Rows 7, 6 and 5 then go from 95, 96 and 97 to 96, 97 and 98 and sink one row to make
    // room.
    const int overtaken = rankItems.front()->rank - newRank;
    for (int below = 0; below < std::min(up, kMostRowsPushedDown); ++below) {
        RankItem& row = *rankItems[overtaken - below];
        row.SetRank(row.rank + 1);
        moveRows(row.node(), -1, t1).ease(Ease::Linear);
    }
}

void RankViewCtr::stepOntoPodium(int newRank) const {
    if (newRank > kPodiumPlaces) {
        return;
    }
    RankItem& won = *rankItems_123[newRank - 1];
    if (newRank < kPodiumPlaces) {
        // The beaten rival moves to the next step, which also takes "You" off it after a rise from
        // there. At newRank 3 there is no lower step, and only the rows show the rival at 4.
        rankItems_123[newRank]->takeRivalOf(won);
    }
    won.showPlayer();
}

} // namespace vialmix

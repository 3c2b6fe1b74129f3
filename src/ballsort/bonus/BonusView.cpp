/*
 * Builds the node tree of the bonus display and stores pointers to its parts in one BonusCtr. The
 * counters hang under `bonusObj`, while the backdrop and the two banners hang under a second sheet
 * that has a canvas of its own. `bonusObj`, the backdrop and both banners start inactive, so
 * building the display puts none of them on the screen.
 */
#include "ballsort/bonus/BonusView.h"

#include "ballsort/bonus/BonusCtr.h"
#include "ballsort/bonus/ScoreTxtCtr.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/theme/HudLayout.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr Slot kTimerBar{{-110, 0}, {660, 60}};
constexpr Slot kStopwatch{{-448, 4}, {104, 112}};
constexpr Slot kScorePill{{376, 0}, {264, 80}};
constexpr Slot kBanner{{0, 60}, {1080, 260}};
constexpr Slot kBannerText{{40, 14}, {620, 130}};
constexpr Slot kBannerIcon{{-340, 12}, {124, 124}};
constexpr float kBannerFont = 96;

Node& addBanner(Node& parent, const std::string& icon, const Phrase& phrase) {
    Node& banner = theme::picture(parent, "bonus/banner", kBanner).node();
    theme::picture(banner, icon, kBannerIcon);
    theme::lightLabel(banner, phrase, kBannerText, kBannerFont);
    // setActive returns the node, so the caller gets the banner already hidden.
    return banner.setActive(false);
}

void addCounters(BonusCtr& bonus) {
    const theme::ProgressBar timer = theme::progressBar(*bonus.bonusObj, "timer", kTimerBar);
    bonus.djsImg = timer.fill;
    bonus.djsTxt = timer.text;
    theme::picture(*bonus.bonusObj, "bonus/stopwatch", kStopwatch);

    Text& amount = *theme::pill(*bonus.bonusObj, "score", "ui/coin_pile", kScorePill).amount;
    // The controller sits on the text's own node. `txt` has to be set before the first SetScore or
    // UpdateScore, since both write through it.
    bonus.coinTxt = &amount.node().attach<ScoreTxtCtr>();
    bonus.coinTxt->txt = &amount;
}

} // namespace

BonusCtr& addBonusView(Node& hud) {
    Node& root = theme::sheet(hud, "BonusCtr");
    BonusCtr& bonus = root.attach<BonusCtr>();
    bonus.bonusObj = &theme::box(root, "bonusObj", hud::kStrip).setActive(false);
    addCounters(bonus);

    // Over the whole HUD, and under any view that opens at a level's start.
    Node& banners = theme::sheet(root, "banners");
    banners.attach<Canvas>(Layer::Forms);
    bonus.mask = &theme::backdrop(banners);
    // Just the backdrop's node is hidden, not the sheet, so the backdrop and each banner can be
    // shown separately.
    bonus.mask->node().setActive(false);
    bonus.hf = &addBanner(banners, "ui/coin", viewText("bonus_level"));
    bonus.hf_over = &addBanner(banners, "bonus/stopwatch", viewText("bonus_time_up"));
    return bonus;
}

} // namespace vialmix

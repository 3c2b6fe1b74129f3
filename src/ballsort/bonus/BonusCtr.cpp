#include "ballsort/bonus/BonusCtr.h"

#include "ballsort/bonus/ScoreFlyAct.h"
#include "ballsort/bonus/ScoreTxtCtr.h"
#include "core/skins/SkinCtr.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {
namespace {

constexpr float kBannerDelay = 1.7f;
constexpr float kDimAlpha = 0.6f;
/// A banner rests beside the canvas and swings about its middle.
constexpr float hf_ori = -1150;
constexpr float hf_end1 = 70;
constexpr float hf_end2 = 0;
constexpr float hf_end = 18;

constexpr float kEmptyBar = 0.03f;
constexpr int kCoinsPerColour = 4;

} // namespace

void BonusCtr::reset() {
    Win();
    djsImg->setFillAmount(1);
    coinCount = 0;
    coinTxt->SetScore(0);

    slide_.kill();
    mask->setAlpha(0).node().setActive(false);
    for (Node* banner : {hf, hf_over}) {
        banner->setActive(false).setPosition({hf_ori, banner->position().y});
    }
}

void BonusCtr::PreSetObjs(int tt) {
    reset();
    time = tt;
    showTime(tt);
    bonusObj->setActive(true);
}

void BonusCtr::CloseBonusObj() {
    reset();
    bonusObj->setActive(false);
}

void BonusCtr::showTime(int secondsLeft) const {
    djsTxt->setText(std::to_string(secondsLeft) + "S");
}

// Starting the clock clears the coins, so nothing may be played before it. A view that opens with
// the level, such as the lucky wheel, holds the banner, and so the start of the clock, back until
// it is closed.
void BonusCtr::InvokeHfAct() {
    mask->node().setActive(true);
    startRoutine(bannerWhenInSight());
}

Routine BonusCtr::bannerWhenInSight() {
    co_await seconds(kBannerDelay);
    co_await AllViewTool::untilNoneOpen();
    HfAct();
}

void BonusCtr::HfAct() {
    PreSetObjs(time);
    slide_ = slide(*hf).onComplete(this, [this] { Djs(time); });
}

void BonusCtr::HfAct_Over() {
    slide_ = slide(*hf_over);
}

Sequence BonusCtr::slide(Node& banner) {
    banner.setActive(true);
    mask->node().setActive(true);
    return sequence()
        .then(moveXTo(banner, hf_end1, 0.4f).ease(Ease::InSine))
        .with(fadeTo(mask, kDimAlpha, 0.4f).ease(Ease::InSine))
        .then(moveXTo(banner, hf_end2, 0.1f).ease(Ease::Linear))
        .then(moveXTo(banner, hf_end, 0.07f).ease(Ease::Linear))
        .then(moveXTo(banner, hf_end2, 0.07f).ease(Ease::Linear))
        .wait(0.3f)
        .then(moveXTo(banner, hf_ori, 0.4f).ease(Ease::InSine))
        .with(fadeTo(mask, 0, 0.5f).ease(Ease::InSine))
        .call(this, [this, &banner] {
            banner.setActive(false);
            mask->node().setActive(false);
        });
}

void BonusCtr::Djs(int tt) {
    PreSetObjs(tt);
    t = fillTo(djsImg, kEmptyBar, static_cast<float>(time)).ease(Ease::Linear);
    startRoutine(countDown());
}

// The label shows time + 1 values, so the win comes a second after the bar has run down.
Routine BonusCtr::countDown() {
    for (int left = time; left >= 0; --left) {
        showTime(left);
        co_await seconds(1);
    }
    timeUp.emit();
}

void BonusCtr::Win() {
    t.kill();
    stopAllRoutines();
}

void BonusCtr::GetCoin(int num) {
    coinCount += num;
    coinTxt->UpdateScore();
}

void BonusCtr::creditBottle(int colour, int change, Vec2 from) {
    GetCoin(change * (colour + 1) * kCoinsPerColour);
    if (change > 0) {
        bonusObj->spawn("bonus_score_act", [&](Node& score) {
            score.attach<Image>(SkinCtr::instance->coinScoreSprites[colour]).setNativeSize();
            score.setWorldPosition(from).attach<ScoreFlyAct>(coinTxt->node());
        });
    }
}

} // namespace vialmix

/*
 * Connects both buttons when the form wakes and writes the moves and seconds that DailyGame grants
 * into the subtitle. Accepting asks for an ad and passes OnRwdADEnd as its callback; the form
 * closes and the attempt is revived there, not on the click. Declining closes the form and opens
 * the lose form.
 */
#include "challenges/daily/outcome/DailyChallengeReviveUIForm.h"

#include <fmt/core.h>

#include "core/localisation/Phrase.h"
#include "engine/widgets/Button.h"
#include "ui/forms/FormAds.h"
#include "ui/forms/UIManager.h"
#include "ui/game/DailyGame.h"

namespace vialmix {

void DailyChallengeReviveUIForm::onWake() {
    DOTweenUIForm::onWake();
    Btn_Yes->clicked.connect(this, &DailyChallengeReviveUIForm::OnYesClick);
    Btn_No->clicked.connect(this, &DailyChallengeReviveUIForm::OnNoClick);
    bindText(*Subtitle, formText("revive_subtitle", fmt::format("+{}", DailyGame::kReviveMoves),
                                 fmt::format("+{}s", DailyGame::kReviveSeconds)));
}

void DailyChallengeReviveUIForm::OnYesClick() {
    requestFormAd({this, &DailyChallengeReviveUIForm::OnRwdADEnd});
}

void DailyChallengeReviveUIForm::OnRwdADEnd() {
    UIManager::Instance()->CloseCurrentForm(false);
    DailyGame::current()->revive();
}

void DailyChallengeReviveUIForm::OnNoClick() {
    UIManager::Instance()->CloseCurrentForm(false);
    UIManager::Instance()->ShowUIForm(UIFormEnum::DailyChallengeLoseUIForm);
}

} // namespace vialmix

/*
 * Connects the debug buttons to actions on the game manager, the stored player data and the form
 * manager. The level shortcuts first change the stored day or level and then start the level,
 * which is how the new number takes effect. The panel's visibility is kept in debugOn and changed
 * through show.
 */
#include "tools/debug/DebugTools.h"

#include <algorithm>

#include "core/state/DataManager.h"
#include "economy/shopform/ShopUIForm.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "pipes/GameManager_W.h"
#include "pipes/board/PipeManager.h"
#include "pipes/play/LevelOutcome.h"
#include "platform/Random.h"
#include "rules/LevelFolder.h"
#include "ui/forms/UIManager.h"
#include "ui/theme/Buttons.h"

namespace vialmix {
namespace {

constexpr int kFreeCoins = 1000;

GameManager_W& game() {
    return *GameManager_W::Instance();
}

void stepDay(int days) {
    // A reference, so the stored day itself changes. The clamp makes a step back from day 1 start
    // day 1 again, and likewise at the last daily level.
    int& day = dataManager().DailyChallengeData.DayOfYear;
    day = std::clamp(day + days, 1, kDailyLevels.lastLevel);
}

void nextLevel() {
    if (game().isDaily()) {
        stepDay(1);
    } else {
        game().LevelAddOne();
    }
    game().StartLevel(false, false);
}

void lastLevel() {
    if (game().isDaily()) {
        stepDay(-1);
    } else {
        UserData& player = dataManager().UserData;
        // Level 5 becomes 4, while level 1 stays 1.
        player.SetLevel(std::max(player.Level() - 1, 1));
    }
    game().StartLevel(false, false);
}

void changeSkin() {
    const int id = chance().range(0, ShopData::pipeSkinCount);
    game().board->SetPipesSkin(dataManager().ShopData.pipeSkinDatas.at(id));
    game().board->UpdateAllWater();
}

void addMoney() {
    UIManager& forms = *UIManager::Instance();
    // The cast gives null when another form, or none, is current; a shop that is already open is
    // reused.
    auto* shop = dynamic_cast<ShopUIForm*>(forms.CurrentUIForm.get());
    if (!shop) {
        shop = forms.ShowUIForm<ShopUIForm>(UIFormTypeEnum::Default, UIRootEnum::SafeArea);
    }
    shop->CoinChange(kFreeCoins);
}

void showEndScreen() {
    UIManager::Instance()->ShowUIForm(UIFormEnum::EndScreenUIForm);
}

} // namespace

void DebugTools::onStart() {
    // Brings the group and the switch's colour in line with debugOn before the first click.
    show(debugOn);
    DebugSwitch->clicked.connect(this, [this] { show(!debugOn); });

    // Inside the class the plain name means the member, so the type needs its namespace.
    const vialmix::DebugButtons& buttons = DebugButtons;
    buttons.NextLevel->clicked.connect(this, nextLevel);
    buttons.LastLevel->clicked.connect(this, lastLevel);
    buttons.ClearData->clicked.connect(this, [] { dataManager().clearRecords(); });
    buttons.ChangeSkin->clicked.connect(this, changeSkin);
    buttons.AddMoney->clicked.connect(this, addMoney);
    buttons.Flurry->clicked.connect(this, &DebugTools::toggleFlurryMode);
    buttons.WinGame->clicked.connect(this, [] { game().forceWin(); });
    buttons.Save->clicked.connect(this, [] { dataManager().SaveHandler->Save(); });
    buttons.ShowReview->clicked.connect(this, [] { game().outcome->ShowReview(); });
    buttons.ShowEndScreen->clicked.connect(this, showEndScreen);
}

void DebugTools::show(bool on) {
    debugOn = on;
    // Alpha alone would leave unseen buttons that still take taps, so all three settings change
    // together.
    DebugButtons.group->setAlpha(on ? 1 : 0).setInteractable(on).setBlocksRaycasts(on);
    theme::setTone(*DebugSwitch, on ? theme::Tone::Green : theme::Tone::Blue);
}

void DebugTools::toggleFlurryMode() const {
    // The flag lives in the game manager; the colour is read back from it after the flip.
    game().FlurryMode = !game().FlurryMode;
    theme::setTone(*DebugButtons.Flurry,
                   game().FlurryMode ? theme::Tone::Green : theme::Tone::Purple);
}

} // namespace vialmix

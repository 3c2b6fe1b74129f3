/*
 * Builds the rating view and two variants of the settings view, which differ in the confetti row
 * and the height it needs. Each builder makes a dialog, attaches the behaviour that handles its
 * taps and connects the buttons to it. addSettingViews ties them together: one ViewCtr holds the
 * rating view, and the rating row of both variants opens it through that holder. The finished
 * views are then stored in the scene for other code to open.
 */
#include "ui/settings/SettingViews.h"

#include "platform/Settings.h"
#include "ui/game/GameEvents.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/settings/SettingViewCtr.h"
#include "ui/settings/ViewCtr.h"
#include "ui/settings/YaoQingPingJia.h"
#include "ui/theme/Theme.h"
#include "ui/views/GameSenceViewCtr.h"
#include "ui/views/ViewBuilder.h"

namespace vialmix {

namespace {

constexpr Slot kRow{{0, 0}, {800, 132}};
constexpr float kRowSpacing = 10;

// Each place is an unlit star that serves as the button, with a lit star as its child on top. A
// tap changes only which lit stars are active.
void addStars(Node& panel, YaoQingPingJia& rating) {
    constexpr Slot kStar{{0, 0}, {144, 144}};
    rating.allStar = &theme::row(panel, "allStar", {{0, -110}, {780, 150}});
    for (int num = 1; num <= YaoQingPingJia::kMostStars; ++num) {
        Node& place = theme::picture(*rating.allStar, "ui/star_off", kStar).node();
        // The number is captured by value, since the loop variable is gone by the time of a tap.
        theme::makeButton(place.setName("ClickStar" + std::to_string(num)))
            .clicked.connect(&rating, [&rating, num] { rating.ClickStar(num); });
        // It starts inactive to match starNum, which is 0 until the first tap.
        Node& star = theme::picture(place, "ui/star_on", kStar).node().setActive(false);
        star.attach<GUITanChuActTool>().shape.maxScale = 1.25f;
        // The order matters: ClickStar lights the first num entries, so star 1 must be at index 0.
        rating.stars.push_back(&star);
    }
}

Node& addRateView(PlayScene& scene) {
    const DialogView dialog =
        addDialogView(scene, "rateView", viewText("rate_title"), {theme::kDialogWidth, 920});
    dialog.tool->isSonView = true;
    dialog.tool->closesAtMatchEnd = true;
    auto& rating = dialog.view->attach<YaoQingPingJia>();
    if (!scene.isWater) {
        // In the ball scene its close gives the daily gift its turn. The water scene's games
        // offer the gift at moments of their own.
        dialog.tool->closed.connect(&rating, [] { gameEvents().giftMayOpen.emit(); });
    }

    Node& panel = *dialog.panel;
    theme::picture(panel, "logo/icon", {{0, 235}, {220, 220}});
    theme::body(panel, viewText("rate_invitation"), {{0, 45}, {780, 130}});
    addStars(panel, rating);
    theme::textButton(panel, "GoToGooglePlay", "icons/tick", viewText("rate_submit"),
                      {{0, -310}, theme::kWideButton}, theme::Tone::Green)
        .clicked.connect(&rating, &YaoQingPingJia::GoToGooglePlay);
    return *dialog.view;
}

void addSwitches(Node& list, SettingViewCtr& view, bool withConfetti) {
    // Makes a row, connects its button to the given handler and returns the row, which the view
    // needs in order to draw the switch's mark.
    const auto add = [&](const char* name, const char* icon, const Phrase& words,
                         void (SettingViewCtr::*flip)()) {
        const theme::ToggleRow row = theme::toggleRow(list, name, icon, words, kRow);
        row.button->clicked.connect(&view, flip);
        return row;
    };
    using View = SettingViewCtr;
    view.soundOn = add("SoundBtn", "icons/sound", viewText("setting_sound"), &View::SoundBtn);
    view.tipOn = add("TipBtn", "icons/vibration", viewText("setting_vibration"), &View::TipBtn);
    view.hintOn = add("HintBtn", "icons/eye", viewText("setting_hints"), &View::HintBtn);
    view.aiMoveOn =
        add("AIMoveBtn", "icons/auto_move", viewText("setting_auto_move"), &View::AIMoveBtn);
    // Without this row twOn has no button, which is what showMarks tests before it draws the mark.
    if (withConfetti) {
        view.twOn = add("TwBtn", "icons/star", viewText("setting_confetti"), &View::TwBtn);
    }
}

Node& addSettingView(PlayScene& scene, std::string name, ViewCtr& holder, bool withConfetti) {
    constexpr Vec2 kMargins{100, 170};
    // Four switches and three menu rows make seven; confetti adds the eighth. At 132 + 10 units a
    // row the list is 994 or 1136 high, and with the margins the dialog is 900 by 1164 or 900 by
    // 1306. A new row must be counted here too, or the list outgrows its dialog.
    const float rows = withConfetti ? 8 : 7;
    const Vec2 listSize{kRow.size.x, rows * (kRow.size.y + kRowSpacing)};
    const DialogView dialog =
        addDialogView(scene, std::move(name), viewText("setting_title"), listSize + kMargins);
    dialog.tool->closesAtMatchEnd = true;
    auto& view = dialog.view->attach<SettingViewCtr>();
    view.privacyPolocyLink = settings().text("privacy_url");

    Node& list = theme::column(*dialog.panel, "rows", {{0, -35}, listSize}, kRowSpacing);
    addSwitches(list, view, withConfetti);
    // This tap goes to the shared holder, while the two rows below go to the view itself.
    theme::menuRow(list, "OpenRateView", "icons/heart", viewText("rate_title"), kRow)
        .clicked.connect(&holder, &ViewCtr::OpenRateView);
    theme::menuRow(list, "E_mail", "icons/mail", viewText("setting_contact"), kRow)
        .clicked.connect(&view, &SettingViewCtr::E_mail);
    theme::menuRow(list, "Btn", "icons/privacy", viewText("setting_privacy"), kRow)
        .clicked.connect(&view, &SettingViewCtr::Btn);
    return *dialog.view;
}

} // namespace

void addSettingViews(PlayScene& scene) {
    auto& holder = scene.services.attach<ViewCtr>();
    // The holder gets the rating view here, since its RateView is null until then and both
    // settings views lead to it.
    holder.RateView = &addRateView(scene);
    scene.views.rateView = holder.RateView;
    scene.views.settingView = &addSettingView(scene, "settingView", holder, false);
    scene.views.settingView_ct = &addSettingView(scene, "settingView_ct", holder, true);
}

} // namespace vialmix

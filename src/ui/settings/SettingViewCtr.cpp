/*
 * Backs the settings view: each tap handler changes one stored switch and then calls showMarks,
 * which reads every switch afresh and redraws the rows. Sound and vibration belong to ControlSound
 * and confetti to GameState, while hints and automatic moves are integers in the plain store. The
 * remaining handlers open the privacy page and a prepared mail.
 */
#include "ui/settings/SettingViewCtr.h"

#include <fmt/core.h>

#include "core/audio/ControlSound.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "ui/game/Game.h"

namespace vialmix {

namespace {

/// Room for the player's message.
constexpr int kBlankLines = 5;

// A key that was never stored counts as on; a stored value other than 1 counts as off.
bool isOn(std::string_view key) {
    return plainStore().getInt(key, 1) == 1;
}

/// Returns the new state.
bool flip(std::string_view key) {
    // On a fresh install the key reads as on, so the first flip stores 0 and returns false.
    const bool on = !isOn(key);
    plainStore().setInt(key, on ? 1 : 0);
    return on;
}

std::string describeDevice() {
    const PixelSize screen = device().screenSize();
    return fmt::format(
        "Please don't delete the important info below!\r\n"
        "System Vecsion:{}\r\n"
        "Model:{}\r\n"
        "Screen:{}x{}\r\n"
        "App Version:{}\r\n"
        "SelectLevel:{}\r\n",
        device().operatingSystem(), device().model(), screen.width, screen.height,
        settings().text("version"), GameState::chosenLevel());
}

} // namespace

void SettingViewCtr::showMarks() const {
    soundOn.show(ControlSound::instance->sound);
    tipOn.show(ControlSound::instance->tip);
    hintOn.show(isOn(ContrastTestCtr::ctHintKey));
    aiMoveOn.show(isOn(ContrastTestCtr::ctAIMoveKey));
    if (twOn.button) {
        twOn.show(GameState::twOn());
    }
}

void SettingViewCtr::SoundBtn() {
    ControlSound& switches = *ControlSound::instance;
    switches.sound ? switches.OffSound() : switches.OnSound();
    showMarks();
}

void SettingViewCtr::TipBtn() {
    ControlSound& switches = *ControlSound::instance;
    switches.tip ? switches.OffTip() : switches.OnTip();
    showMarks();
}

void SettingViewCtr::HintBtn() {
    // The current game is told at once, besides the stored value.
    Game::current()->setMoveHints(flip(ContrastTestCtr::ctHintKey));
    showMarks();
}

void SettingViewCtr::AIMoveBtn() {
    flip(ContrastTestCtr::ctAIMoveKey);
    showMarks();
}

void SettingViewCtr::TwBtn() {
    GameState::SetTwOn(!GameState::twOn());
    showMarks();
}

void SettingViewCtr::Btn() const {
    device().openUrl(privacyPolocyLink);
}

void SettingViewCtr::E_mail() {
    // The blank lines come first, so the player writes above the device details.
    device().openMail(settings().text("feedback_address"), "Vialmix Contact",
                      GetNewLine(kBlankLines, "\r\n") + describeDevice());
    logError("e-mail!");
}

// A count of zero or less gives an empty string.
std::string SettingViewCtr::GetNewLine(int a, const std::string& s) {
    std::string repeated;
    for (int i = 0; i < a; ++i) {
        repeated += s;
    }
    return repeated;
}

} // namespace vialmix

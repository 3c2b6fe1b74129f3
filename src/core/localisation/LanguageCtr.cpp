/*
 * Chooses the text language. At wake-up the device's language is reduced to a folder name and
 * passed to `select`, which informs both `LanguageService` and the text engine. `ChangeLanguage`
 * takes the same path but also emits `changeEvent`, which waking does not.
 */
#include "core/localisation/LanguageCtr.h"

#include <algorithm>
#include <array>

#include "core/localisation/LanguageEnum.h"
#include "core/localisation/LanguageService.h"
#include "core/services/device/AndroidUtils.h"
#include "engine/widgets/Text.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace vialmix {
namespace {

/// The device languages that the ball scene follows.
constexpr std::array<std::string_view, 21> kFollowedLanguages{
    "Danish",  "German",     "Vietnamese", "Czech",   "Russian",   "Swedish",    "Thai",
    "French",  "Hungarian",  "Japanese",   "Hindi",   "Polish",    "Korean",     "Dutch",
    "Spanish", "Indonesian", "Arabic",     "Italian", "Norwegian", "Portuguese", "Turkish"};

/// The English name of the locale's language.
std::string displayLanguage() {
    // "no" names Norwegian without saying which of its two written forms.
    return std::string(device().language() == "no"
                           ? "Norwegian"
                           : systemLanguageName(AndroidUtils::SystemLanguange()));
}

void select(const std::string& language) {
    LanguageService::Instance().SetLanguage({language});
    setTextLanguage(std::string(languageTag(language)));
}

} // namespace

std::string LanguageCtr::GetSystemLanguage() {
    const std::string displayName = displayLanguage();
    // A language outside the list falls back to English even if `LanguageEnum` knows it: "Greek"
    // gives "English".
    const bool followed =
        std::ranges::find(kFollowedLanguages, displayName) != kFollowedLanguages.end();
    // Every followed name must also stand in the table of `LanguageEnum`, as `value()` throws for
    // one that does not parse.
    std::string name(
        languageFolder(followed ? parseLanguage(displayName).value() : LanguageEnum::English));
    logError("systemLanguage : " + displayName);
    logError("languageName : " + name);
    return name;
}

void LanguageCtr::ChangeLanguage(const std::string& language) {
    // The language is set before the signal, so listeners already read the new one.
    select(language);
    changeEvent.emit();
}

void LanguageCtr::onWake() {
    Instance = this;
    select(isTestAll ? "Japanese" : GetSystemLanguage());
}

} // namespace vialmix

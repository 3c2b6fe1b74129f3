/*
 * Keeps the table of the current language and answers lookups from it, then from English, then
 * with the key itself. The current language is not stored here but in the settings record of
 * DataManager, which must exist before the manager wakes. Waking and ChangeLang both load through
 * loadCurrentLanguage, which also passes the language on to LanguageCtr; ChangeLang then tells the
 * listeners.
 */
#include "core/localisation/LocalizationManager.h"

#include <array>

#include <fmt/core.h>

#include "core/localisation/LanguageCtr.h"
#include "core/localisation/LanguageData.h"
#include "core/services/device/AndroidUtils.h"
#include "core/state/DataManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PerLaunch.h"

namespace vialmix {
namespace {

constexpr std::array<std::string_view, 12> kMonthKeys{"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

// Returns a reference into the settings record, so assigning to the result changes the setting
// itself.
LanguageEnum& currentLanguage() {
    return DataManager::Instance()->SettingsData.CurrentLanguage;
}

const TextTable& englishTexts() {
    static PerLaunch<TextTable> texts;
    // An empty table stands for "not loaded yet", so a load that gave nothing is tried again at
    // the next call.
    if (texts->empty()) {
        *texts = LanguageData::load(LanguageEnum::English).value_or(LanguageData{}).LocalDic;
    }
    return *texts;
}

std::string textIn(const TextTable& texts, LanguageEnum language, std::string_view key) {
    if (const auto own = texts.find(key); own != texts.end()) {
        return own->second;
    }
    reportMissingText(languageName(language), key);
    const auto english = englishTexts().find(key);
    return english != englishTexts().end() ? english->second : std::string(key);
}

} // namespace

void LocalizationManager::onWake() {
    MonoSingleton::onWake();
    // An unset language has to be resolved before the load below, which takes its language from
    // the setting. A language that is already set is left as it is.
    if (currentLanguage() == LanguageEnum::Unset) {
        currentLanguage() = LoadSystemLang();
    }
    loadCurrentLanguage();
}

LanguageEnum LocalizationManager::LoadSystemLang() {
    // A device language that the list does not know fails to parse and becomes English.
    const LanguageEnum language = parseLanguage(systemLanguageName(AndroidUtils::SystemLanguange()))
                                      .value_or(LanguageEnum::English);
    const bool isChinese =
        language == LanguageEnum::ChineseSimplified || language == LanguageEnum::ChineseTW;
    return isChinese ? LanguageEnum::English : language;
}

TextTable LocalizationManager::LoadLangDic(LanguageEnum eLang) {
    if (auto data = LanguageData::load(eLang)) {
        return std::move(data->LocalDic);
    }
    logInfo(LanguageData::resourceName(eLang) + "不存在");
    // LoadLangDic is static and can run without a DataManager; in that case the English texts are
    // returned and no setting is changed.
    if (DataManager::Instance()) {
        currentLanguage() = LanguageEnum::English;
    }
    return englishTexts();
}

void LocalizationManager::ChangeLang(LanguageEnum eLang) {
    // The setting and the table are both in place before the signal goes out, because listeners
    // call GetText from their handlers and would otherwise read the old language.
    currentLanguage() = eLang;
    loadCurrentLanguage();
    LangUpdate.emit();
}

void LocalizationManager::loadCurrentLanguage() {
    // This must come before the next line: LoadLangDic may set the current language to English
    // when a file is missing, and the second read then passes on the English folder, in step with
    // the texts.
    LangDic = LoadLangDic(currentLanguage());
    LanguageCtr::ChangeLanguage(std::string(languageFolder(currentLanguage())));
}

std::string LocalizationManager::GetText(std::string_view key) const {
    return textIn(LangDic, currentLanguage(), key);
}

std::string LocalizationManager::GetDateLocalizedString() const {
    const Date today = wallClock().today();
    return fmt::format("{0} {1}", monthText(today.month), today.year);
}

std::string LocalizationManager::monthText(int month) const {
    // The range check comes first and guards the index. Month 9 reads element 8, "Sept"; months 0
    // and 13 give an empty text without a lookup.
    return month >= 1 && month <= std::ssize(kMonthKeys) ? GetText(kMonthKeys[month - 1]) : "";
}

void LocalizationManager::AddListener(const Callback<>& callback) {
    LangUpdate.connect(callback);
}

void LocalizationManager::AddListeners(const std::vector<Callback<>>& callbacks) {
    for (const Callback<>& callback : callbacks) {
        AddListener(callback);
    }
}

std::string localizedText(std::string_view key) {
    const LocalizationManager* manager = LocalizationManager::Instance();
    // The branch without a manager names English outright and does not touch the settings record,
    // so it works before a DataManager exists.
    return manager ? manager->GetText(key) : textIn(englishTexts(), LanguageEnum::English, key);
}

} // namespace vialmix

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/LanguageEnum.h"
#include "core/localisation/TextTable.h"
#include "core/state/MonoSingleton.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// The texts of the water scene's forms, in the language of the settings record. It passes that
/// language on to `LanguageService`, so that the whole scene reads alike. It wakes after
/// `DataManager` and `LanguageCtr`.
class LocalizationManager : public MonoSingleton<LocalizationManager> {
public:
    /// Raised after every change of language.
    Signal<> LangUpdate;
    TextTable LangDic;

    /// The device's language if the list has it and it is not Chinese; otherwise English.
    static LanguageEnum LoadSystemLang();
    /// A language without a file gives the English texts and makes English the current language.
    static TextTable LoadLangDic(LanguageEnum eLang);

    void ChangeLang(LanguageEnum eLang);

    /// A missing text is a fault; it reads as the English one, or failing that as its key.
    std::string GetText(std::string_view key) const;

    /// Today's month and year, such as "Sept 2026".
    std::string GetDateLocalizedString() const;
    /// The short name of month 1 to 12; empty for any other number.
    std::string monthText(int month) const;

    void AddListener(const Callback<>& callback);
    void AddListeners(const std::vector<Callback<>>& callbacks);
    void RemoveListener(const Object* owner) { LangUpdate.disconnect(owner); }

private:
    void onWake() override;
    void loadCurrentLanguage();
};

/// `GetText` of the scene's manager; English where there is none, as while a scene is built.
std::string localizedText(std::string_view key);

} // namespace vialmix

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/TextTable.h"

namespace vialmix::Language {

/// The file of each "Localization/" folder that holds the game's own texts.
inline constexpr std::string_view kViewTextFile = "ui";

struct LanguageInfo {
    /// The language's English name, which is also its folder under "Localization/".
    std::string Name;

    static const LanguageInfo English;

    bool Equals(const LanguageInfo& other) const { return Name == other.Name; }
};

/// The texts of the boot scene, the ball scene and the toggled views, in the current language.
class LanguageService {
public:
    using TablesByFile = std::map<std::string, TextTable, std::less<>>;

    /// The service of this launch; its first use reads the configuration.
    static LanguageService& Instance();

    LanguageService();

    const LanguageInfo& Language() const { return _language; }
    /// Reloads the tables, whether or not the configuration lists the language.
    void SetLanguage(LanguageInfo language);
    bool HasLanguage(const LanguageInfo& language) const;

    std::string GetFromFile(std::string_view groupId, std::string_view key,
                            std::string_view fallback) const;

    /// As `GetFromFile`, but a missing text is a fault, and the English one is preferred to
    /// `fallback`.
    std::string textOrEnglish(std::string_view groupId, std::string_view key,
                              std::string_view fallback) const;

    /// The resources of the current language, in load order.
    std::vector<std::string> Files;
    TablesByFile StringsByFile;
    /// The texts of all files; of two with one key, the one loaded first.
    TextTable Strings;
    /// English, then the configured languages.
    std::vector<LanguageInfo> Languages;
    std::vector<std::string> LanguageNames;

private:
    LanguageInfo readConfiguration();

    LanguageInfo _language;
    TablesByFile english_;
};

} // namespace vialmix::Language

namespace vialmix {

using Language::LanguageInfo;
using Language::LanguageService;

} // namespace vialmix

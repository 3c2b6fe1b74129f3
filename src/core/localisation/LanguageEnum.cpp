/*
 * Translates between a language's number, name, tag and folder, all from one table indexed by the
 * enum's number. `languageFolder` adds the one spelling that differs from the name, and
 * `languageTag` finds its way back by comparing the folder of each language in turn.
 */
#include "core/localisation/LanguageEnum.h"

#include <array>

#include "platform/EnumTable.h"

namespace vialmix {
namespace {

struct LanguageNames {
    std::string_view name;
    std::string_view tag;
};

// The rows must follow the order of the enum: German is 2, so its row is the third. Swapped rows
// would still compile and give wrong names.
constexpr std::array<LanguageNames, kLanguageCount> kLanguages{{
    {"English", "en"},      {"French", "fr"},
    {"German", "de"},       {"Portuguese", "pt"},
    {"Spanish", "es"},      {"Italian", "it"},
    {"Hungarian", "hu"},    {"Dutch", "nl"},
    {"Polish", "pl"},       {"Czech", "cs"},
    {"Swedish", "sv"},      {"Romanian", "ro"},
    {"Danish", "da"},       {"Finnish", "fi"},
    {"Indonesian", "id"},   {"Norwegian", "nb"},
    {"Bulgarian", "bg"},    {"Croatian", "hr"},
    {"Estonian", "et"},     {"Greek", "el"},
    {"Icelandic", "is"},    {"Latvian", "lv"},
    {"Lithuanian", "lt"},   {"Luxembourgish", "lb"},
    {"Russian", "ru"},      {"SerboCroatian", "sr"},
    {"Slovak", "sk"},       {"Slovenian", "sl"},
    {"Turkish", "tr"},      {"Ukrainian", "uk"},
    {"Arabic", "ar"},       {"ChineseSimplified", "zh-cn"},
    {"ChineseTW", "zh-tw"}, {"Hindi", "hi"},
    {"Japanese", "ja"},     {"Korean", "ko"},
    {"Malay", "ms"},        {"Thai", "th"},
    {"Vietnamese", "vi"},
}};
// An array with too few rows compiles and ends in empty names, hence this check.
static_assert(noRowIsMissing(kLanguages, &LanguageNames::name));

} // namespace

std::string_view languageName(LanguageEnum language) {
    const int index = static_cast<int>(language);
    // Vietnamese is 38, so both -1 and 39 give "Unset".
    return index >= 0 && index < kLanguageCount ? kLanguages[index].name : "Unset";
}

std::optional<LanguageEnum> parseLanguage(std::string_view name) {
    for (int index = 0; index < kLanguageCount; ++index) {
        // The match is exact, so "german" finds nothing, and neither does "Unset", which has no
        // row.
        if (kLanguages[index].name == name) {
            return static_cast<LanguageEnum>(index);
        }
    }
    return std::nullopt;
}

std::string_view languageFolder(LanguageEnum language) {
    return language == LanguageEnum::Turkish ? "Turkeish" : languageName(language);
}

std::string_view languageTag(std::string_view folder) {
    for (int index = 0; index < kLanguageCount; ++index) {
        // Folders are compared, not names: "Turkeish" gives "tr", while "Turkish" matches no
        // folder and ends with the tag of the first row, "en".
        if (languageFolder(static_cast<LanguageEnum>(index)) == folder) {
            return kLanguages[index].tag;
        }
    }
    return kLanguages.front().tag;
}

} // namespace vialmix

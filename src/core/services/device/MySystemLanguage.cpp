/*
 * Maps a locale's codes to a language, and a language to its name, through one table indexed by
 * the enumeration. A name is a direct lookup, while a code is searched from the first row on,
 * after the cases that the table cannot express.
 */
#include "core/services/device/MySystemLanguage.h"

#include <array>

#include "platform/EnumTable.h"

namespace vialmix {
namespace {

struct SystemLanguageRow {
    std::string_view name;
    std::string_view code;
    std::string_view otherCode;
};

// `Malay` must stay the last enumerator, since the size of the table is its value plus one: 48 + 1
// = 49.
constexpr int kSystemLanguageCount = static_cast<int>(MySystemLanguage::Malay) + 1;

/// In the order of the enumeration. No locale maps to a row without a code.
constexpr std::array<SystemLanguageRow, kSystemLanguageCount> kSystemLanguages{{
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id", "in"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nb", "nn"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh"},
    {"ChineseTraditional"},
    {"Unknown"},
    {"Hindi", "hi"},
    {"ChineseHK"},
    {"ChineseTW"},
    {"Croatian", "hr"},
    {"Luxembourgish"},
    {"Malay", "ms"},
}};
// An array with too few rows would compile, its last rows filled with empty names. The check sees
// only the names, so the order of the rows must be kept by hand.
static_assert(noRowIsMissing(kSystemLanguages, &SystemLanguageRow::name));

} // namespace

std::string_view systemLanguageName(MySystemLanguage language) {
    return kSystemLanguages.at(static_cast<std::size_t>(language)).name;
}

MySystemLanguage systemLanguageOf(std::string_view code, std::string_view country) {
    // Rows without a second code hold an empty one, so an empty `code` would match the first row
    // and give Afrikaans.
    if (code.empty()) {
        return MySystemLanguage::Unknown;
    }
    // Must come before the search, where "zh" matches ChineseSimplified whatever the country. So
    // "zh" with "HK" gives ChineseTW, and "zh" with "CN" gives ChineseSimplified.
    if (code == "zh" && (country == "HK" || country == "TW")) {
        return MySystemLanguage::ChineseTW;
    }
    for (int index = 0; index < kSystemLanguageCount; ++index) {
        const SystemLanguageRow& row = kSystemLanguages[index];
        if (code == row.code || code == row.otherCode) {
            return static_cast<MySystemLanguage>(index);
        }
    }
    return MySystemLanguage::Unknown;
}

} // namespace vialmix

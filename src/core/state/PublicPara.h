#pragma once

#include <array>
#include <string_view>

namespace vialmix {

/// Fixed tables of the water scene.
struct PublicPara {
    struct LanguageName {
        std::string_view key; ///< The name of the `LanguageEnum` value.
        std::string_view name;
    };

    /// By pipe skin id: where the lip lies across the pipe's width.
    static constexpr std::array<float, 8> PipePivotXArr{0.1f,  0.2f,  0.35f, 0.3f,
                                                        0.08f, 0.15f, 0.1f,  0.0f};

    /// The review prompt may follow these levels, and every fiftieth.
    static constexpr std::array<int, 4> ShowReviewLevel{5, 10, 15, 20};

    /// Each language's name in that language, spelled as the language list has always shown it. A
    /// name too long for its row is fitted by the row, never respelled.
    static constexpr std::array<LanguageName, 39> LocalizedLangName{{
        {"English", "English"},       {"French", "Français"},
        {"German", "Deutsch"},        {"Portuguese", "Português"},
        {"Spanish", "Español"},       {"Italian", "Italiano"},
        {"Hungarian", "Magyar"},      {"Dutch", "Nederlands"},
        {"Polish", "Polski"},         {"Czech", "čeština"},
        {"Swedish", "Svenska"},       {"Romanian", "româna"},
        {"Danish", "Dansk"},          {"Finnish", "Suomi"},
        {"Indonesian", "Indonesia"},  {"Norwegian", "Norsk bokmal"},
        {"Bulgarian", "български"},   {"Croatian", "hrvatski"},
        {"Estonian", "eesti"},        {"Greek", "ελληνικά"},
        {"Icelandic", "Íslenska"},    {"Latvian", "latviešu"},
        {"Lithuanian", "Lietuvių"},   {"Luxembourgish", "Lëtzebuergesch"},
        {"Russian", "русский"},       {"SerboCroatian", "српски"},
        {"Slovak", "Slovenčina"},     {"Slovenian", "Slovenščina "},
        {"Turkish", "Türkçe"},        {"Ukrainian", "Український"},
        {"Arabic", "العربية"},        {"ChineseSimplified", "中文简体"},
        {"ChineseTW", "中文繁体"},    {"Hindi", "हिंदी"},
        {"Japanese", "日本語"},       {"Korean", "한국의"},
        {"Malay", "Bahasa Melayu"},   {"Thai", "ไทย"},
        {"Vietnamese", "tiếng việt"},
    }};
};

} // namespace vialmix

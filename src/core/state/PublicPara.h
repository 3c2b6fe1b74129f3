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

    /// Each language's name as it is written at the start of a menu item in that language. A soft
    /// hyphen marks where a name too long for its row may break.
    static constexpr std::array<LanguageName, 39> LocalizedLangName{{
        {"English", "English"},
        {"French", "Français"},
        {"German", "Deutsch"},
        {"Portuguese", "Português"},
        {"Spanish", "Español"},
        {"Italian", "Italiano"},
        {"Hungarian", "Magyar"},
        {"Dutch", "Nederlands"},
        {"Polish", "Polski"},
        {"Czech", "Čeština"},
        {"Swedish", "Svenska"},
        {"Romanian", "Română"},
        {"Danish", "Dansk"},
        {"Finnish", "Suomi"},
        {"Indonesian", "Bahasa Indonesia"},
        {"Norwegian", "Norsk bokmål"},
        {"Bulgarian", "Български"},
        {"Croatian", "Hrvatski"},
        {"Estonian", "Eesti"},
        {"Greek", "Ελληνικά"},
        {"Icelandic", "Íslenska"},
        {"Latvian", "Latviešu"},
        {"Lithuanian", "Lietuvių"},
        {"Luxembourgish", "Lëtze\u00ADbuergesch"},
        {"Russian", "Русский"},
        {"SerboCroatian", "Српски"},
        {"Slovak", "Slovenčina"},
        {"Slovenian", "Slovenščina "},
        {"Turkish", "Türkçe"},
        {"Ukrainian", "Українська"},
        {"Arabic", "العربية"},
        {"ChineseSimplified", "中文简体"},
        {"ChineseTW", "繁體中文"},
        {"Hindi", "हिंदी"},
        {"Japanese", "日本語"},
        {"Korean", "한국어"},
        {"Malay", "Bahasa Melayu"},
        {"Thai", "ไทย"},
        {"Vietnamese", "Tiếng Việt"},
    }};
};

} // namespace vialmix

#pragma once

#include <string_view>

namespace vialmix {

/// The languages that a device can report.
enum class MySystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    Hindi,
    ChineseHK,
    ChineseTW,
    Croatian,
    Luxembourgish,
    Malay,
};

/// The name of the value, such as "Hebrew".
std::string_view systemLanguageName(MySystemLanguage language);

/// The language of a locale's language and country codes, such as "zh" and "HK".
MySystemLanguage systemLanguageOf(std::string_view code, std::string_view country);

} // namespace vialmix

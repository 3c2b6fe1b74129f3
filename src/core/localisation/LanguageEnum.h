#pragma once

#include <optional>
#include <string_view>

namespace vialmix {

/// The languages of the language list, in its order. The numbers are saved.
enum class LanguageEnum {
    Unset = -1,
    English,
    French,
    German,
    Portuguese,
    Spanish,
    Italian,
    Hungarian,
    Dutch,
    Polish,
    Czech,
    Swedish,
    Romanian,
    Danish,
    Finnish,
    Indonesian,
    Norwegian,
    Bulgarian,
    Croatian,
    Estonian,
    Greek,
    Icelandic,
    Latvian,
    Lithuanian,
    Luxembourgish,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Turkish,
    Ukrainian,
    Arabic,
    ChineseSimplified,
    ChineseTW,
    Hindi,
    Japanese,
    Korean,
    Malay,
    Thai,
    Vietnamese,
};

inline constexpr int kLanguageCount = static_cast<int>(LanguageEnum::Vietnamese) + 1;

/// The name of the value, such as "German"; "Unset" for any number that is no language.
std::string_view languageName(LanguageEnum language);

/// The language of exactly that name.
std::optional<LanguageEnum> parseLanguage(std::string_view name);

/// The name under which `LanguageService` knows the language: its folder under "Localization/".
std::string_view languageFolder(LanguageEnum language);

/// The tag that picks glyph forms and line breaks, such as "zh-tw", for a folder's name.
std::string_view languageTag(std::string_view folder);

} // namespace vialmix

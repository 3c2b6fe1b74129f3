/*
 * Splits a text into runs of one script and attaches a font family to the runs that the main font
 * does not serve. The script alone settles the family, except for Han characters, where the
 * language decides. Within a run the printable ASCII characters are left out, so one run may yield
 * several attributes.
 */
#include "engine/text/FontChoice.h"

#include <string_view>

namespace vialmix {
namespace {

constexpr const char* kJapanese = "Noto Sans CJK JP";
constexpr const char* kKorean = "Noto Sans CJK KR";

const char* hanFamily(std::string_view language) {
    if (language.starts_with("ja")) {
        return kJapanese;
    }
    if (language.starts_with("ko")) {
        return kKorean;
    }
    for (const char* traditional : {"zh-tw", "zh-hk", "zh-hant"}) {
        if (language.starts_with(traditional)) {
            return "Noto Sans CJK TC";
        }
    }
    // Serves plain "zh" and also every language not matched above, so Han characters in an English
    // text come here.
    return "Noto Sans CJK SC";
}

/// None where the main font serves.
const char* familyFor(GUnicodeScript script, std::string_view language) {
    switch (script) {
    case G_UNICODE_SCRIPT_CYRILLIC:
    case G_UNICODE_SCRIPT_GREEK:
        return "Noto Sans";
    case G_UNICODE_SCRIPT_ARABIC:
        return "Noto Sans Arabic";
    case G_UNICODE_SCRIPT_DEVANAGARI:
        return "Noto Sans Devanagari";
    case G_UNICODE_SCRIPT_THAI:
        return "Noto Sans Thai";
    case G_UNICODE_SCRIPT_HANGUL:
        return kKorean;
    case G_UNICODE_SCRIPT_HIRAGANA:
    case G_UNICODE_SCRIPT_KATAKANA:
        return kJapanese;
    case G_UNICODE_SCRIPT_HAN:
        return hanFamily(language);
    default:
        return nullptr;
    }
}

/// Digits and signs keep the main font, so that numbers look alike in every language.
bool keepsMainFont(char byte) {
    // False for every byte of a multi-byte UTF-8 character, so a stretch never ends inside one. A
    // space is not a graph character either and stays with its neighbours.
    return g_ascii_isgraph(byte);
}

void setFamily(PangoAttrList* attributes, const char* family, const std::string& text,
               std::size_t start, std::size_t end) {
    while (start < end) {
        std::size_t stop = start;
        while (stop < end && !keepsMainFont(text[stop])) {
            ++stop;
        }
        if (stop > start) {
            PangoAttribute* attribute = pango_attr_family_new(family);
            // Indices count bytes and the end is exclusive. In "あ1い" the stretches are 0 to 3 and
            // 4 to 7, and the digit at 3 keeps the main font.
            attribute->start_index = static_cast<guint>(start);
            attribute->end_index = static_cast<guint>(stop);
            // The list takes over the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        }
        start = stop + 1;
    }
}

} // namespace

PangoAttrList* chooseFonts(const std::string& text, const std::string& language) {
    // Pango turns the tag into lower case with hyphens, so "zh_TW" matches the prefix "zh-tw".
    const char* tag = pango_language_to_string(pango_language_from_string(language.c_str()));
    PangoAttrList* attributes = pango_attr_list_new();
    PangoScriptIter* runs = pango_script_iter_new(text.c_str(), -1);
    // A new iterator already stands at the first run, so the range is read before moving on.
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script{};
        pango_script_iter_get_range(runs, &start, &end, &script);
        if (const char* family = familyFor(static_cast<GUnicodeScript>(script), tag)) {
            setFamily(attributes, family, text, start - text.c_str(), end - text.c_str());
        }
    } while (pango_script_iter_next(runs));
    pango_script_iter_free(runs);
    return attributes;
}

} // namespace vialmix

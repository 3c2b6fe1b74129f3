#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vialmix {

class Text;

/// What a label says: a key of one of the two text tables with the arguments for its "{0}", "{1}",
/// or a text that is the same in every language. Made by `formText`, `viewText` and `plainText`.
struct Phrase {
    enum class Table {
        None,  ///< `key` is the text itself.
        Forms, ///< "Languages/", through `LocalizationManager`.
        Views, ///< "Localization/", through `LanguageService`.
    };

    Table table = Table::None;
    std::string key;
    std::vector<std::string> args;

    /// The wording in the current language.
    std::string text() const;

    bool empty() const { return key.empty(); }
    bool operator==(const Phrase&) const = default;
};

inline std::string phraseArgument(std::string text) {
    return text;
}

inline std::string phraseArgument(int number) {
    return std::to_string(number);
}

/// A text of the water scene's forms. Arguments are whole numbers or strings.
template <class... Args>
Phrase formText(std::string key, const Args&... args) {
    return {Phrase::Table::Forms, std::move(key), {phraseArgument(args)...}};
}

/// A text of the boot scene, the ball scene or a toggled view.
template <class... Args>
Phrase viewText(std::string key, const Args&... args) {
    return {Phrase::Table::Views, std::move(key), {phraseArgument(args)...}};
}

/// A number, a name or a sign, which is never translated.
inline Phrase plainText(std::string text) {
    return {Phrase::Table::None, std::move(text), {}};
}

inline Phrase plainText(int number) {
    return plainText(std::to_string(number));
}

/// Makes the label say `phrase` from now on, in whichever language is current. Binding again
/// replaces the phrase; a bound label is not written to directly.
void bindText(Text& label, const Phrase& phrase);

} // namespace vialmix

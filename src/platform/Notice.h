#pragma once

#include <string>

namespace vialmix {

/// Something that the player must be told. Whoever shows it words it in the player's language.
struct Notice {
    enum class Kind {
        Message, ///< `subject` is the whole text, already translated.
        CannotSave,
        ProgressDamaged,
        SaveFileDamaged, ///< `subject` names the file.
        LevelUnreadable, ///< `subject` names the file.
    };

    Kind kind = Kind::Message;
    std::string subject;
    /// The technical reason, in English, where one is known.
    std::string detail{};

    bool operator==(const Notice&) const = default;
};

} // namespace vialmix

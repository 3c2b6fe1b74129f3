#pragma once

#include "core/localisation/LanguageEnum.h"

namespace vialmix {

/// The water scene's settings record.
struct SettingsData {
    bool Sound = true;
    /// Stored and shown only: vibration follows the switch of `ControlSound`.
    bool Vibration = true;
    LanguageEnum CurrentLanguage = LanguageEnum::Unset;

    bool operator==(const SettingsData&) const = default;
};

} // namespace vialmix

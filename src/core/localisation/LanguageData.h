#pragma once

#include <optional>
#include <string>

#include "core/localisation/LanguageEnum.h"
#include "core/localisation/TextTable.h"

namespace vialmix {

/// The content of one file under "Languages/".
struct LanguageData {
    TextTable LocalDic;

    /// "Languages/" and the name of the language.
    static std::string resourceName(LanguageEnum language);

    /// None when the language has no file. A damaged file is a fault, and reads as empty.
    static std::optional<LanguageData> load(LanguageEnum language);
};

} // namespace vialmix

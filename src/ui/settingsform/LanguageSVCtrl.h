#pragma once

#include <array>

#include "core/localisation/LanguageEnum.h"
#include "ui/lists/SVCtrlBase.h"

namespace vialmix {

/// The list of languages. Its template must make a `LanguageItem`.
class LanguageSVCtrl : public SVCtrlBase {
private:
    void onWake() override;
    void addLanguage(LanguageEnum language);
    void choose(LanguageEnum language);

    std::array<ItemData, kLanguageCount> records_;
};

} // namespace vialmix

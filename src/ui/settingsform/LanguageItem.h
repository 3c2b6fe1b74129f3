#pragma once

#include "core/localisation/LanguageEnum.h"
#include "ui/lists/ItemBase.h"

namespace vialmix {

class Text;

/// An entry of the language list: a flag, and the language's name in that language.
class LanguageItem : public ItemBase {
public:
    vialmix::Text* Text = nullptr;

    void Init(LanguageEnum eLang);
};

} // namespace vialmix

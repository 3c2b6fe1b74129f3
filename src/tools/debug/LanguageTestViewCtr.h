#pragma once

#include "core/localisation/LanguageCtr.h"
#include "engine/scene/Node.h"

namespace vialmix {

/// Switches the language of the ball scene and the toggled views, until the next scene loads.
class LanguageTestViewCtr : public Behaviour {
public:
    void Change(const std::string& language) {
        LanguageCtr::ChangeLanguage(language);
        node().setActive(false);
    }
};

} // namespace vialmix

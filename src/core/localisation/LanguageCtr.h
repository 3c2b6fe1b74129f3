#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

namespace vialmix {

/// Gives `LanguageService` the device's language when a scene wakes, and announces later changes.
class LanguageCtr : public Behaviour {
public:
    static inline Handle<LanguageCtr> Instance;
    static inline Signal<> changeEvent;

    /// A test setting: Japanese in place of the device's language.
    bool isTestAll = false;

    /// The device's language as the name of a folder under "Localization/".
    static std::string GetSystemLanguage();

    static void ChangeLanguage(const std::string& language);

private:
    void onWake() override;
};

} // namespace vialmix

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Fills the text of its node from `LocalizationManager`, when it is enabled and on a language
/// change.
class LocalizedText : public Behaviour {
public:
    std::string Key;
    /// For the "{0}" and "{1}" of the text.
    std::vector<std::string> args;

    void UpdateText();
    void SetKey(std::string key, std::vector<std::string> arguments = {});

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vialmix

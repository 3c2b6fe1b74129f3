/*
 * Writes a label's text through localizedText on enabling, on SetKey and on the manager's signal.
 * An empty key leaves the label alone, which is how bindText silences this filler once the label
 * has another kind of phrase.
 */
#include "core/localisation/LocalizedText.h"

#include "core/localisation/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {

void LocalizedText::UpdateText() {
    if (Text* label = node().get<Text>(); label && !Key.empty()) {
        label->setText(fillArguments(localizedText(Key), args));
    }
}

void LocalizedText::SetKey(std::string key, std::vector<std::string> arguments) {
    args = std::move(arguments);
    Key = std::move(key);
    UpdateText();
}

void LocalizedText::onEnable() {
    UpdateText();
    // Without a manager the label still got its English text above, but it hears of no later
    // change.
    if (auto* manager = LocalizationManager::Instance()) {
        manager->AddListener({this, &LocalizedText::UpdateText});
    }
}

void LocalizedText::onDisable() {
    if (auto* manager = LocalizationManager::Instance()) {
        manager->RemoveListener(this);
    }
}

} // namespace vialmix

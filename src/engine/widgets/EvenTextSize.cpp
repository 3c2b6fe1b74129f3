#include "engine/widgets/EvenTextSize.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {

void EvenTextSize::onUpdate(float) {
    if (labels_.empty()) {
        for (Text* label : node().getAllInChildren<Text>()) {
            if (label->fontSize() == fontSize_) {
                labels_.emplace_back(label);
            }
        }
    }
    if (currentTexts() == madeFor_) {
        return;
    }
    madeFor_ = currentTexts();
    float shown = fontSize_;
    for (const Handle<Text>& label : labels_) {
        if (label && !label->text().empty()) {
            shown = std::min(shown, label->setFontSize(fontSize_).shownFontSize());
        }
    }
    for (const Handle<Text>& label : labels_) {
        if (label) {
            label->setFontSize(shown);
        }
    }
}

std::string EvenTextSize::currentTexts() const {
    std::string texts = textLanguage();
    for (const Handle<Text>& label : labels_) {
        if (label) {
            texts += '\n' + label->text();
        }
    }
    return texts;
}

} // namespace vialmix

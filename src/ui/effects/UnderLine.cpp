/*
 * Measures the text on waking, after a language change and at layout, and passes its width on to
 * the nodes around it.
 */
#include "ui/effects/UnderLine.h"

#include "core/localisation/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {

void UnderLine::onWake() {
    fitToText();
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->AddListener({this, &UnderLine::onLanguageChanged});
    }
}

void UnderLine::onLanguageChanged() {
    fitToText();
    requestLayout();
}

void UnderLine::fitToText() {
    constexpr float kHeight = 80;
    const float width = Text->preferredWidth();
    // The line keeps its own thickness; the other two nodes get the fixed height.
    Line_Image->setSize({width, Line_Image->size().y});
    Text->node().setSize({width, kHeight});
    node().parent()->setSize({width, kHeight});
}

} // namespace vialmix

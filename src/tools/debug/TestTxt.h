#pragma once

#include "core/localisation/LanguageService.h"
#include "engine/widgets/Text.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {

/// Keeps the name of the views' language in the text on its node.
class TestTxt : public Behaviour {
public:
    /// The language test view.
    Node* view = nullptr;

    void btn() const { AllViewTool::open(view); }

private:
    void onUpdate(float) override {
        node().get<Text>()->setText(LanguageService::Instance().Language().Name);
    }
};

} // namespace vialmix

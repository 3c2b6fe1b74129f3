#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace vialmix {

/// Copies the level caption whenever it is enabled.
class SolvingLvTxtCtr : public Behaviour {
public:
    static inline Handle<SolvingLvTxtCtr> instance;

    explicit SolvingLvTxtCtr(const Text& caption) : lvTxt_(caption) {}

    /// When none, the text of its own node.
    Text* txt = nullptr;

private:
    void onEnable() override {
        instance = this;
        if (!txt) {
            txt = node().get<Text>();
        }
        txt->setText(lvTxt_->text());
    }

    Handle<const Text> lvTxt_;
};

} // namespace vialmix

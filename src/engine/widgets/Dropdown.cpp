#include "engine/widgets/Dropdown.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace vialmix {

Dropdown::Dropdown(Button& opener, Text& caption, std::vector<std::string> options,
                   EntryStyle style)
    : caption_(caption), options_(std::move(options)), style_(std::move(style)) {
    opener.clicked.connect(this, &Dropdown::unfold);
    setValue(0);
}

Dropdown& Dropdown::setValue(int value) {
    value_ = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
    caption_.setText(options_.at(value_));
    return *this;
}

void Dropdown::unfold() {
    fold();
    list_ = node().spawn("options", [this](Node& list) { buildList(list); });
}

void Dropdown::buildList(Node& list) {
    list.stretch().attach<Canvas>(Layer::Blockers);
    // Twice the canvas covers it from wherever the drop-down stands.
    Node& outside = list.add("CloseOptions").setSize(engine().canvasSize() * 2.0f);
    outside.attach<Button>().clicked.connect(this, &Dropdown::fold);

    const Vec2 size = node().rect().size();
    const float listBottom = node().worldBounds().min.y - size.y * std::ssize(options_);
    const float step = listBottom < engine().root().rect().min.y ? size.y : -size.y;
    for (int i = 0; i < std::ssize(options_); ++i) {
        Node& entry = list.add(options_[i]).setSize(size).setPosition({0, step * (i + 1)});
        entry.attach<Button>().clicked.connect(this, [this, i] { choose(i); });
        style_(entry, options_[i], i == value_);
    }
}

void Dropdown::fold() {
    if (list_) {
        list_->setActive(false).destroy();
    }
}

void Dropdown::choose(int value) {
    fold();
    if (value != value_) {
        setValue(value).valueChanged.emit(value);
    }
}

} // namespace vialmix

#include "ui/views/ScreenDirectory.h"

#include "engine/scene/Engine.h"

namespace vialmix {

namespace {

std::vector<std::string> screenNames(bool shownOnly) {
    std::vector<std::string> names;
    engine().root().visit([&](const Node& node) {
        if (node.tag() == kScreenTag && (node.shown() || !shownOnly)) {
            names.push_back(node.name());
        }
    });
    return names;
}

} // namespace

std::vector<std::string> ScreenDirectory::names() {
    return screenNames(false);
}

std::vector<std::string> ScreenDirectory::openNames() {
    return screenNames(true);
}

bool ScreenDirectory::open(std::string_view name) {
    Node* screen = engine().root().find(name);
    return screen && screen->tag() == kScreenTag && screen->setActive(true).active();
}

} // namespace vialmix

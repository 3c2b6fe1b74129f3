/*
 * Lists and opens the screens of the running scene by name. Views are found by their tag in the
 * node tree, while forms come from the `kForms` table and are opened through the `UIManager`, if
 * it has their template. The tree is searched anew on each call, so no node pointers are kept.
 */
#include "ui/views/ScreenDirectory.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "platform/Log.h"
#include "ui/forms/UIManager.h"
#include "ui/views/AllViewTool.h"

namespace vialmix {

namespace {

std::vector<Node*> screens() {
    std::vector<Node*> found;
    engine().root().visit([&found](Node& node) {
        if (node.tag() == kScreenTag) {
            found.push_back(&node);
        }
    });
    return found;
}

DrawState drawStateOf(const Node& node) {
    // Goes up to the root first and applies canvases on the way down, so the node's own canvas has
    // the last word.
    DrawState state = node.parent() ? drawStateOf(*node.parent()) : DrawState{};
    if (const auto* canvas = node.get<Canvas>()) {
        canvas->passDown(state);
    }
    return state;
}

// Compares by layer first and by sort order within a layer; the stable sort leaves equals in the
// order of the visit.
std::pair<Layer, int> heightOf(const Node* node) {
    const DrawState state = drawStateOf(*node);
    return {state.layer, state.sortOrder};
}

bool hasForm(const FormInfo& form) {
    return UIManager::Instance() && UIManager::Instance()->hasTemplate(form.id);
}

} // namespace

std::vector<std::string> ScreenDirectory::names() {
    std::vector<std::string> names;
    for (const FormInfo& form : kForms) {
        if (hasForm(form)) {
            names.emplace_back(form.name);
        }
    }
    for (const Node* screen : screens()) {
        // Nodes with a `UIForm` are left out here, as forms are listed from the table above.
        if (!screen->get<UIForm>()) {
            names.push_back(screen->name());
        }
    }
    return names;
}

std::vector<std::string> ScreenDirectory::openNames() {
    std::vector<Node*> shown = screens();
    std::erase_if(shown, [](const Node* screen) { return !screen->shown(); });
    std::ranges::stable_sort(shown, {}, heightOf);

    std::vector<std::string> names;
    names.reserve(shown.size());
    for (const Node* screen : shown) {
        names.push_back(screen->name());
    }
    return names;
}

bool ScreenDirectory::open(std::string_view name) {
    const auto form = std::ranges::find(kForms, name, &FormInfo::name);
    if (form != kForms.end()) {
        // A name in the form table is settled here, even if a view bears the same name.
        return hasForm(*form) && UIManager::Instance()->ShowUIForm(form->id);
    }
    std::vector<Node*> named = screens();
    std::erase_if(named, [name](const Node* screen) { return screen->name() != name; });
    if (named.size() > 1) {
        reportFault(fmt::format("{} screens are named {}", named.size(), name));
    }
    // No match returns false quietly; two or more also report a fault, and none of them is opened.
    if (named.size() != 1) {
        return false;
    }
    AllViewTool::open(named.front());
    return true;
}

} // namespace vialmix

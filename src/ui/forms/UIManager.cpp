/*
 * Keeps the forms of a scene in two lists: UIFormsList holds forms for reuse, and ShowFormStack
 * holds the order in which they were opened. ShowUIForm finds or builds a form, puts it above the
 * current one and pushes it. CloseCurrentForm pops the top and has HandleAllFormsAfterClose bring
 * back what lies below. CurrentUIForm has to be updated together with the stack, because sort
 * orders and hiding are worked out from it.
 */
#include "ui/forms/UIManager.h"

#include <algorithm>

#include "core/services/analytics/FlurryManager.h"
#include "core/skins/SkinCtr.h"
#include "core/state/ItemData.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "platform/Log.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

namespace {

/// Leaves room between two forms for what plays just behind the upper one.
constexpr int kSortOrderStep = 5;

// Spares a visible form a second OnShow when the stack is walked again. ShowUIForm, by contrast,
// calls OnShow even on a form that is already up, since its data may have changed.
void showIfHidden(UIForm& form) {
    if (!form.IsOnShow) {
        form.OnShow();
    }
}

} // namespace

void UIManager::onWake() {
    MonoSingleton::onWake();
    // Without this check, a scene that registers no game form would report a fault as it wakes.
    if (hasTemplate(UIFormEnum::GameUIForm)) {
        ShowUIForm(UIFormEnum::GameUIForm);
    }
}

UIForm* UIManager::ShowUIForm(UIFormEnum id, std::any data) {
    return ShowUIForm(id, formInfo(id).type, formInfo(id).root, std::move(data));
}

UIForm* UIManager::ShowUIForm(UIFormEnum id, UIFormTypeEnum type, UIRootEnum root, std::any data) {
    // The first form gets 0, one opened over it 5, the next 10. Showing the current form again
    // raises it 5 above its own old order.
    const int order = CurrentUIForm ? CurrentUIForm->SortOrder() + kSortOrderStep : 0;
    UIForm* form = GetUIForm(id, root);
    if (!form) {
        return nullptr;
    }
    form->Type = type;
    form->Data = std::move(data);
    form->SetSortOrder(order);
    form->OnShow();

    // A form that is shown twice stands on the stack twice, but the search below keeps it single
    // in UIFormsList.
    ShowFormStack.emplace_back(form);
    if (std::ranges::find(UIFormsList, form, &Handle<UIForm>::get) == UIFormsList.end()) {
        UIFormsList.emplace_back(form);
    }
    CurrentUIForm = form;
    // HideAllExceptCurrent spares only CurrentUIForm, so that must already be the new form. Other
    // types leave the forms beneath them visible.
    if (type == UIFormTypeEnum::Default) {
        HideAllExceptCurrent();
    }
    return form;
}

UIForm* UIManager::GetUIForm(UIFormEnum id, UIRootEnum root) {
    // A kept form is returned whatever `root` says; the root matters only when a form has to be
    // built.
    const auto kept = std::ranges::find(UIFormsList, id, [](const auto& form) { return form->id; });
    return kept != UIFormsList.end() ? kept->get() : NewUIForm(id, root);
}

UIForm* UIManager::NewUIForm(UIFormEnum id, UIRootEnum root) {
    const std::string name(formInfo(id).name);
    if (!hasTemplate(id)) {
        reportFault("The scene has no template for " + name);
        return nullptr;
    }
    // The lambda fills this in by reference, so the result relies on `spawn` running it before
    // returning. The canvas and group are attached ahead of the template, which counts on finding
    // them.
    UIForm* form = nullptr;
    UIRootList.at(static_cast<std::size_t>(root))->spawn(name, [&](Node& node) {
        node.stretch().setTag(kScreenTag);
        node.attach<Canvas>(Layer::Forms);
        // Unseen and untouchable until it is shown.
        node.attach<CanvasGroup>().setAlpha(0).setBlocksRaycasts(false);
        form = &FormTemplates.at(id)(node);
        form->id = id;
    });
    return form;
}

void UIManager::CloseCurrentForm(bool destroy) {
    if (ShowFormStack.empty()) {
        return;
    }
    // A copy of the handle, because `pop_back` destroys the element that it came from.
    const Handle<UIForm> closing = ShowFormStack.back();
    ShowFormStack.pop_back();
    // A destroyed form may also stand deeper in the stack; those entries go too, or a later close
    // would try to show it again.
    if (destroy) {
        std::erase(UIFormsList, closing);
        std::erase(ShowFormStack, closing);
    }
    // Hiding comes before the stack is shown again: if the same form is still further down, the
    // walk finds it hidden and brings it back.
    closing->OnHide(destroy);

    CurrentUIForm = ShowFormStack.empty() ? nullptr : ShowFormStack.back();
    HandleAllFormsAfterClose();
}

void UIManager::HideAllExceptCurrent() {
    for (const Handle<UIForm>& form : UIFormsList) {
        if (form != CurrentUIForm && form->IsOnShow) {
            form->OnHide(false);
        }
    }
}

void UIManager::HandleAllFormsAfterClose() {
    // With a Default form A under popups B and C, this shows C, B and A, then stops, so whatever A
    // covers stays hidden. The `i-- > 0` form also ends correctly on an empty stack, where `size()
    // - 1` would wrap round.
    for (std::size_t i = ShowFormStack.size(); i-- > 0;) {
        UIForm& form = *ShowFormStack[i];
        showIfHidden(form);
        if (form.Type == UIFormTypeEnum::Default) {
            return;
        }
    }
}

void UIManager::BackToGame() {
    while (!ShowFormStack.empty() && ShowFormStack.back()->id != UIFormEnum::GameUIForm) {
        // Forms that a full-screen form had already hidden are popped without a second OnHide.
        // They stay in UIFormsList for reuse.
        if (UIForm& top = *ShowFormStack.back(); top.IsOnShow) {
            top.OnHide(false);
        }
        ShowFormStack.pop_back();
    }
    CurrentUIForm = GetUIForm(UIFormEnum::GameUIForm, UIRootEnum::SafeArea);
    if (CurrentUIForm) {
        showIfHidden(*CurrentUIForm);
    }
}

void UIManager::ChangeBackground(const BackgroundData& backgroundData) {
    FlurryManager::Instance()->OnChangeBackground(backgroundData.id);
    // The scene has one background, whichever shop chose it: the picture and the captions' colours
    // follow the skin registry. The shop form's own choice, `ShopData::CurrentBackground`, is set
    // by its callers.
    SkinCtr::instance->SetBgSkinID(backgroundData.id);
}

void UIManager::DelayToDo(float time, Callback<> callback, bool blockRaycast) {
    // The blocker goes up at once rather than as a step of the sequence, so it already covers the
    // wait.
    if (blockRaycast) {
        Blocker->setActive(true);
    }
    sequence().wait(time).call(this, std::move(callback)).onComplete(this, [this] {
        Blocker->setActive(false);
    });
}

} // namespace vialmix

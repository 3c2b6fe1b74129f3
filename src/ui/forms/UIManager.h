#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/state/MonoSingleton.h"
#include "ui/forms/UIForm.h"

namespace vialmix {

class BackHandler;
class CoinHandler;
class FireworkHandler;
class PopMsgHandler;
struct BackgroundData;

/// The water scene's form stack. A form is made from its template when it is first needed, and kept
/// for reuse once it has been shown.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// Fills a node that covers its root and already has a canvas and a canvas group, and returns
    /// the form that it attached to that node.
    using FormTemplate = std::function<UIForm&(Node&)>;

    /// Seconds between the tap on a button that leaves the game screen and its action.
    static constexpr float kLeaveDelay = 0.15f;

    Handle<UIForm> CurrentUIForm;
    /// By `UIRootEnum`.
    std::array<Node*, 3> UIRootList{};
    Node* Blocker = nullptr;
    /// Above all forms, for rewards in flight.
    Node* TopLayer = nullptr;
    vialmix::CoinHandler* CoinHandler = nullptr;
    vialmix::PopMsgHandler* PopMsgHandler = nullptr;
    vialmix::FireworkHandler* FireworkHandler = nullptr;
    vialmix::BackHandler* BackHandler = nullptr;

    void addTemplate(UIFormEnum id, FormTemplate build) { FormTemplates[id] = std::move(build); }
    bool hasTemplate(UIFormEnum id) const { return FormTemplates.contains(id); }

    /// Shows the form in its usual way (`kForms`), without the need to know its class. A form
    /// without a template is a fault, and gives none.
    UIForm* ShowUIForm(UIFormEnum id, std::any data = {});
    UIForm* ShowUIForm(UIFormEnum id, UIFormTypeEnum type, UIRootEnum root, std::any data = {});
    /// The kept form, or else a new one that stays hidden and is not kept.
    UIForm* GetUIForm(UIFormEnum id, UIRootEnum root);
    UIForm* NewUIForm(UIFormEnum id, UIRootEnum root);

    template <class T>
    T* ShowUIForm(UIFormTypeEnum type, UIRootEnum root, std::any data = {}) {
        return static_cast<T*>(ShowUIForm(T::kId, type, root, std::move(data)));
    }
    template <class T>
    T* GetUIForm(UIRootEnum root = formInfo(T::kId).root) {
        return static_cast<T*>(GetUIForm(T::kId, root));
    }

    void CloseCurrentForm(bool destroy = false);
    void HideAllExceptCurrent();
    /// Shows the stack again from its top down to the nearest full-screen form.
    void HandleAllFormsAfterClose();
    void BackToGame();

    void ChangeBackground(const BackgroundData& backgroundData);
    /// `callback` is `{owner, lambda or member function}`.
    void DelayToDo(float time, Callback<> callback, bool blockRaycast = true);

private:
    void onWake() override;

    std::map<UIFormEnum, FormTemplate> FormTemplates;
    std::vector<Handle<UIForm>> ShowFormStack;
    std::vector<Handle<UIForm>> UIFormsList;
};

} // namespace vialmix

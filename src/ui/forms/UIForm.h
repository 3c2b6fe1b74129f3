#pragma once

#include <any>

#include "engine/scene/Node.h"
#include "ui/forms/UIFormEnum.h"

namespace vialmix {

class Canvas;
class CanvasGroup;

/// A screen on the water scene's form stack. While it appears or disappears it swallows taps, so
/// none of its buttons can fire twice. A class that overrides `onWake` calls this one.
class UIForm : public Behaviour {
public:
    UIFormEnum id = UIFormEnum::GameUIForm;
    /// How it was last shown, and the payload of that showing.
    UIFormTypeEnum Type = UIFormTypeEnum::Default;
    std::any Data;
    bool IsOnShow = false;

    void OnShow();
    void OnHide(bool destroy);

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    Canvas& canvas() const { return *canvas_; }
    CanvasGroup& canvasGroup() const { return *group_; }

    /// The back key while this form is on top; by default it closes the form.
    virtual void onBackKey();

protected:
    void onWake() override;

    /// Must end by calling `OnAnimationInEnd`.
    virtual void OnAnimationIn() = 0;
    /// Must end by calling `OnAnimationOutEnd` with the same flag.
    virtual void OnAnimationOut(bool destroy) = 0;
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd(bool destroy);

private:
    void setTaps(bool blocks, bool reacts);

    Canvas* canvas_ = nullptr;
    CanvasGroup* group_ = nullptr;
    int sortOrder_ = 0;
};

} // namespace vialmix

/*
 * Runs a tour step by step: each step puts a shape's material on the mask, lets that shape aim its
 * hole at the target and shows a caption. A delayed call starts the tour after waking, and
 * `MoveNext` then shows one step per call, prompted by a tap on the target or by `InvokeMoveNext`.
 * The current target links the two sides: the hole is drawn around it, and taps are tested against
 * it.
 */
#include "ui/spotlight/GuideManager.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "ui/spotlight/CycleGuide.h"
#include "ui/spotlight/RectGuide.h"

namespace vialmix {
namespace {

constexpr TimerName kBeginCall{"Begin"};
constexpr TimerName kMoveNextCall{"MoveNext"};

constexpr float kStartDelay = 0.3f;
constexpr float kStepDelay = 0.1f;
constexpr float kStepDelayAfterTap = 5;
constexpr float kOpeningScale = 0.2f;
constexpr float kOpeningSeconds = 0.2f;
constexpr const char* kNoSuchShape = "can not found guidtype ";

} // namespace

void GuideManager::onWake() {
    m_instance = this;
    m_maskImg = node().get<Image>();
    if (!m_maskImg) {
        // The message says that the mask is missing and an Image should be added.
        refuseToStart("未包含 Mask，请添加Image");
    }
    if (!m_cycleMat || !m_rectMat) {
        // The message says that a material is not assigned. Both are needed, because `Guide` can
        // switch to either shape.
        refuseToStart("材质未赋值");
    }
    m_maskImg->raycastTarget = true;
    m_maskImg->tapFilter = [this](Vec2 point) { return IsRaycastLocationValid(point); };
    findParts();
    // Hidden until `MoveNext` shows the first step.
    text->node().setActive(false);
}

void GuideManager::onStart() {
    invoke(kBeginCall, kStartDelay, &GuideManager::Begin);
}

void GuideManager::refuseToStart(const char* reason) {
    // Done before the throw, so the guide is already disabled when the exception leaves. As the
    // function can't return, `onWake` needs no exits of its own.
    setEnabled(false);
    throw std::runtime_error(reason);
}

void GuideManager::findParts() {
    m_cycleGuide = node().get<CycleGuide>();
    m_rectGuide = node().get<RectGuide>();
    m_canvas = node().parent()->get<Canvas>();
}

Vec2 GuideManager::Center() const {
    const BaseGuide* shape = currentShape("Can not found Guidetype ");
    // For a type that is neither shape, the rectangle's centre stands in.
    return shape ? shape->Center() : m_rectGuide->Center();
}

void GuideManager::Begin() {
    // Looks the shapes and the canvas up afresh, in case they have changed since waking.
    findParts();
    m_currentStepIndex = 0;
    MoveNext();
}

void GuideManager::MoveNext() {
    // An empty list of steps ends here on the first call. The index stays at the end, so later
    // calls do the same until `Begin` resets it.
    if (m_currentStepIndex >= m_AllSteps.size()) {
        node().setActive(false);
        return;
    }
    // The hole opens at a fifth of its size and grows while it glides. An empty step passes a null
    // target, which the shape answers with a hole over the whole screen.
    Guide(*m_canvas, m_AllSteps[m_currentStepIndex].get(), GuideType::Rect, kOpeningScale,
          kOpeningSeconds, TranslateType::Slowly, centerTime);
    // There may be fewer captions than steps: with three steps and two captions, the third clears
    // the text instead of keeping the second's.
    const bool hasCaption = m_currentStepIndex < m_AllInfos.size();
    text->setText(hasCaption ? replaceAll(m_AllInfos[m_currentStepIndex], "\\n", "\n") : "");
    // From here on the index names the step to come, not the one on show.
    ++m_currentStepIndex;
    text->node().setActive(true);
}

void GuideManager::InvokeMoveNext() {
    invoke(kMoveNextCall, kStepDelay, &GuideManager::MoveNext);
}

void GuideManager::Guide(const Canvas& canvas, Node* target, GuideType guideType, float scal,
                         float scaltime, TranslateType translateType, float centertime) {
    // Must come before the shape's own `Guide`, which takes the material from the mask image and
    // would otherwise write to the previous shape's.
    Guide(target, guideType);
    if (BaseGuide* shape = currentShape(kNoSuchShape)) {
        shape->Guide(canvas, target, scal, scaltime, translateType, centertime);
    }
}

void GuideManager::Guide(const Canvas& canvas, Node* target, GuideType guideType, TranslateType,
                         float) {
    Guide(target, guideType);
    if (BaseGuide* shape = currentShape(kNoSuchShape)) {
        shape->Guide(canvas, target, TranslateType::Direct, 0);
    }
}

void GuideManager::Guide(Node* target, GuideType guideType) {
    m_targetRect = target;
    m_currentGuideType = guideType;
    if (guideType == GuideType::Cycle) {
        m_maskImg->setMaterial(m_cycleMat);
    } else if (guideType == GuideType::Rect) {
        m_maskImg->setMaterial(m_rectMat);
    }
}

BaseGuide* GuideManager::currentShape(const char* complaint) const {
    switch (m_currentGuideType) {
    case GuideType::Rect:
        return &*m_rectGuide;
    case GuideType::Cycle:
        return &*m_cycleGuide;
    }
    logError(fmt::format("{}{}", complaint, static_cast<int>(m_currentGuideType)));
    return nullptr;
}

void GuideManager::OnPointerClick(Vec2 tap) {
    // Through `onClick`, a tap on the target gets here only while `IsRaycastFilter` is set;
    // otherwise the filter below leaves it to the target.
    if (m_targetRect && m_targetRect->containsWorldPoint(tap)) {
        invoke(kMoveNextCall, kStepDelayAfterTap, &GuideManager::MoveNext);
    }
}

// True means that the mask takes the tap. With no target, as before the tour begins, it takes
// none.
bool GuideManager::IsRaycastLocationValid(Vec2 point) const {
    return m_targetRect && (IsRaycastFilter || !m_targetRect->containsWorldPoint(point));
}

} // namespace vialmix

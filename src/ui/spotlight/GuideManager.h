#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "ui/spotlight/BaseGuide.h"

namespace vialmix {

class Image;
class Text;

enum class GuideType { Rect, Cycle };

/// A tour of controls: a dark mask with a hole around one target at a time, and a caption. It
/// starts by itself. Its node carries the mask image and both shapes, and its parent a `Canvas`;
/// `buildSpotlight` sets all that up.
class GuideManager : public Behaviour, public TapHandler {
public:
    /// The mask takes every tap, and one on the target moves the tour on after a while. Otherwise
    /// taps on the target reach it, and something must call `InvokeMoveNext`.
    bool IsRaycastFilter = false;
    /// Seconds that the hole takes to glide to the next target.
    float centerTime = 0;
    std::shared_ptr<Material> m_cycleMat;
    std::shared_ptr<Material> m_rectMat;
    std::vector<Handle<Node>> m_AllSteps;
    /// One caption for each step. A backslash and an n break the line.
    std::vector<std::string> m_AllInfos;
    Handle<Text> text;

    /// The guide that woke last.
    static GuideManager* Instance() { return m_instance.get(); }
    Vec2 Center() const;
    /// What the hole shows now; none before the tour begins.
    Node* target() const { return m_targetRect.get(); }

    void Begin();
    /// Shows the next step; after the last one it hides the guide's node.
    void MoveNext();
    void InvokeMoveNext();

    void Guide(const Canvas& canvas, Node* target, GuideType guideType, float scal, float scaltime,
               TranslateType translateType, float centertime);
    /// Always places the hole at once, whatever the last two arguments say.
    void Guide(const Canvas& canvas, Node* target, GuideType guideType, TranslateType translateType,
               float centertime);
    /// Sets the target and the mask's material, and leaves the hole as it is.
    void Guide(Node* target, GuideType guideType);

    /// Both take a point of the world.
    void OnPointerClick(Vec2 tap);
    bool IsRaycastLocationValid(Vec2 point) const;

private:
    void onWake() override;
    void onStart() override;
    void onClick(Vec2 point) override { OnPointerClick(point); }

    [[noreturn]] void refuseToStart(const char* reason);
    void findParts();
    /// None, and a log line that starts with `complaint`, when the type is neither shape.
    BaseGuide* currentShape(const char* complaint) const;

    static inline Handle<GuideManager> m_instance;
    Handle<BaseGuide> m_cycleGuide;
    Handle<BaseGuide> m_rectGuide;
    Handle<Image> m_maskImg;
    Handle<Node> m_targetRect;
    Handle<Canvas> m_canvas;
    std::size_t m_currentStepIndex = 0;
    GuideType m_currentGuideType = GuideType::Rect;
};

} // namespace vialmix

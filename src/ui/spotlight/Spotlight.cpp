/*
 * Builds the nodes that a tour needs: an overlay with a canvas, and under it a mask with the
 * image, both hole shapes, the guide and the caption. The guide checks its image and materials as
 * it wakes, so they are put in place within the callback given to `spawn`.
 */
#include "ui/spotlight/Spotlight.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/spotlight/CycleGuide.h"
#include "ui/spotlight/RectGuide.h"
#include "ui/theme/Palette.h"

namespace vialmix {
namespace {

constexpr float kGlideSeconds = 0.25f;
/// The caption's area, as fractions of the mask.
constexpr Rect kCaptionArea{{0.08f, 0.72f}, {0.92f, 0.92f}};

Text& addCaption(Node& mask) {
    // A child of the mask, so it disappears with it when the tour ends.
    Node& caption = mask.add("Caption").setAnchors(kCaptionArea.min, kCaptionArea.max);
    return caption.attach<Text>().setWrap(true).setShadow(palette::kNight, {0, -4});
}

} // namespace

GuideManager& buildSpotlight(Node& parent, const std::vector<SpotlightStep>& steps) {
    Node& overlay = parent.add("Spotlight").stretch();
    // Belongs on the mask's parent, where the guide looks for it; the hole is measured in this
    // node's coordinates.
    overlay.attach<Canvas>(Layer::Blockers);
    Node& tour = overlay.spawn("Guide", [&steps](Node& mask) {
        mask.stretch().attach<Image>().setColor(palette::kBackdrop);
        mask.attach<RectGuide>();
        mask.attach<CycleGuide>();

        auto& guide = mask.attach<GuideManager>();
        guide.m_rectMat = RectGuide::makeMaterial();
        guide.m_cycleMat = CycleGuide::makeMaterial();
        guide.centerTime = kGlideSeconds;
        guide.text = addCaption(mask);
        for (const SpotlightStep& step : steps) {
            // Target and caption go in together, even when the caption is empty, because
            // `MoveNext` uses one index for both lists.
            guide.m_AllSteps.emplace_back(step.target);
            guide.m_AllInfos.push_back(step.caption);
        }
    });
    return *tour.get<GuideManager>();
}

} // namespace vialmix

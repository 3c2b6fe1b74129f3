/*
 * Builds the multiplier meter as nodes in a box and hands their pointers to the view. Both looks
 * share `addMarks`, which is given a placement function, so a fill from 0 to 1 means the same spot
 * for labels, needle stops and path points. The view later moves the needle between these places
 * and reads the multiplier from the fill of `ctTool`.
 */
#include "economy/win/WinMeter.h"

#include <glm/trigonometric.hpp>

#include "economy/win/MeterZone.h"
#include "economy/win/WinViewCtr.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

/// Moves a node to a place on the meter, from 0 to 1, and `depth` below the middle of its band.
using Placement = Node& (*)(Node& node, float fill, float depth);

constexpr float kNeedleDepth = 64;

// Fill 0 lies at x = -374 and fill 1 at x = 374.
Node& onBar(Node& node, float fill, float depth) {
    constexpr float kLength = 748;
    constexpr float kBandY = 24;
    return node.setPosition({(fill - 0.5f) * kLength, kBandY - depth});
}

// Follows an arc of 70 degrees about a hub below the box. Fill 0 gives 35 degrees, to the left;
// fill 0.5 gives 0 degrees and y = -545 + 600 = 55 at depth 0; fill 1 gives -35 degrees.
Node& onDial(Node& node, float fill, float depth) {
    constexpr float kSweep = 70;
    constexpr float kRadius = 600;
    constexpr Vec2 kHub{0, -545};
    const float degrees = (0.5f - fill) * kSweep;
    const Vec2 outward{-glm::sin(glm::radians(degrees)), glm::cos(glm::radians(degrees))};
    return node.setPosition(kHub + outward * (kRadius - depth)).setRotation(degrees);
}

void addMarks(Node& box, WinViewCtr& view, Placement place) {
    const std::array labels{&view.ct1, &view.ct2, &view.ct3, &view.ct4, &view.ct5};
    float start = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto [end, multiplier] = kMeterZones[i];
        const Phrase text = plainText("x" + std::to_string(multiplier));
        Text& label =
            theme::label(box, text, {{0, 0}, {130, 80}}, 34.0f + multiplier * 1.6f, kWhite);
        place(label.setOutline(palette::kNight, 5).node(), (start + end) / 2, -2);
        *labels[i] = &label;
        start = end;
    }
    // The needle shows the place, so the fill itself has no size.
    view.ctTool = &box.add("ctTool").attach<Image>();
    view.oriR = &place(box.add("oriR"), 0, kNeedleDepth);
    view.endR = &place(box.add("endR"), 1, kNeedleDepth);
    view.zz = &theme::picture(box, "win/needle", {{0, 0}, {72, 72}}).node();
}

} // namespace

void addStraightMeter(Node& box, WinViewCtr& view) {
    theme::picture(box, "win/meter_bar", {{0, 20}, {772, 128}});
    addMarks(box, view, onBar);
    view.isCtV3 = true;
}

void addCurvedMeter(Node& box, WinViewCtr& view) {
    constexpr int kPathLegs = 6;
    theme::picture(box, "win/meter_dial", {{0, 0}, {780, 230}});
    addMarks(box, view, onDial);
    // Six legs need seven points, both ends included.
    for (int point = 0; point <= kPathLegs; ++point) {
        const float fill = static_cast<float>(point) / kPathLegs;
        view.ctActPs.push_back(&onDial(box.add("point"), fill, kNeedleDepth));
    }
}

} // namespace vialmix

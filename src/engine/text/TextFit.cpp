#include "engine/text/TextFit.h"

#include <algorithm>

namespace vialmix {
namespace {

/// Halvings of the range of sizes; each shapes the text once more.
constexpr int kSearchSteps = 5;

/// Scales a layout down as it stands, without breaking its lines anew.
FittedText scaledInto(FittedText text, Vec2 box) {
    const Vec2 size = text.layout->size;
    if (size.x > 0) {
        text.fontSize = std::min({text.fontSize, box.x / size.x, box.y / size.y});
    }
    text.fontSize = std::max(text.fontSize, 0.0f);
    return text;
}

} // namespace

FittedText wrapToWidth(TextRequest request, float fontSize, float width) {
    auto unbroken = layOutText(request);
    if (fontSize <= 0 || unbroken->size.x * fontSize <= width) {
        return {std::move(unbroken), fontSize};
    }
    request.wrapWidth = width / fontSize;
    return {layOutText(request), fontSize};
}

FittedText shrinkToFit(const TextRequest& request, float fontSize, Vec2 box, bool wrap) {
    FittedText best = scaledInto({layOutText(request), fontSize}, box);
    float tooLarge = fontSize;
    float trial = fontSize;
    for (int step = 0; wrap && step <= kSearchSteps && best.fontSize < tooLarge; ++step) {
        FittedText candidate = scaledInto(wrapToWidth(request, trial, box.x), box);
        if (candidate.fontSize < trial) {
            tooLarge = trial;
        }
        if (candidate.fontSize > best.fontSize) {
            best = std::move(candidate);
        }
        trial = (best.fontSize + tooLarge) / 2;
    }
    return best;
}

} // namespace vialmix

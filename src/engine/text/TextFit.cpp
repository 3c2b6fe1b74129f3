#include "engine/text/TextFit.h"

#include <algorithm>

#include "engine/text/LoneWords.h"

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

/// Halvings of the range of widths in which lines are balanced.
constexpr int kBalanceSteps = 6;

/// The same number of lines at the least width that keeps them, so that the last line is not left
/// with a word while the others are full; a narrower break that strands a word is passed over.
std::shared_ptr<const TextLayout> balanced(TextRequest request, float unbrokenWidth) {
    auto best = layOutText(request);
    const std::size_t lines = best->lines.size();
    float wide = request.wrapWidth;
    float narrow = unbrokenWidth / static_cast<float>(lines);
    for (int step = 0; step < kBalanceSteps; ++step) {
        request.wrapWidth = (wide + narrow) / 2;
        auto trial = layOutText(request);
        if (trial->lines.size() == lines && trial->size.x <= request.wrapWidth) {
            wide = request.wrapWidth;
            if (!hasLoneWordLine(*trial) || hasLoneWordLine(*best)) {
                best = std::move(trial);
            }
        } else {
            narrow = request.wrapWidth;
        }
    }
    return best;
}

} // namespace

FittedText wrapToWidth(TextRequest request, float fontSize, float width) {
    auto unbroken = layOutText(request);
    if (fontSize <= 0 || unbroken->size.x * fontSize <= width) {
        return {std::move(unbroken), fontSize};
    }
    request.wrapWidth = width / fontSize;
    return {balanced(std::move(request), unbroken->size.x), fontSize};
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
        const bool strands = hasLoneWordLine(*candidate.layout);
        if (candidate.fontSize > best.fontSize && (!strands || hasLoneWordLine(*best.layout))) {
            best = std::move(candidate);
        }
        trial = (best.fontSize + tooLarge) / 2;
    }
    return best;
}

} // namespace vialmix

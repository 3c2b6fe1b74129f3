/*
 * Finds the two keys around a time and blends between them with slopes that slopeAt takes from
 * their neighbours.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace vialmix {

float Curve::evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // This is the first key strictly later than `time`, so the two keys used below differ in time
    // and no division meets zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin() || next == keys_.end()) {
        return next == keys_.begin() ? keys_.front().value : keys_.back().value;
    }
    const auto index = static_cast<std::size_t>(next - keys_.begin());
    const Key& from = keys_[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;

    // Cubic Hermite interpolation.
    return u * u * ((1 + 2 * t) * from.value + t * span * slopeAt(index - 1)) +
           t * t * ((1 + 2 * u) * next->value - u * span * slopeAt(index));
}

// An end key stands in for its missing neighbour. Through (0, 0), (1, 2), (3, 3) the middle slope
// is 3 / 3 = 1; with a last value of 1 the curve turns there and the slope is 0.
float Curve::slopeAt(std::size_t key) const {
    const Key& before = keys_[key == 0 ? 0 : key - 1];
    const Key& after = keys_[std::min(key + 1, keys_.size() - 1)];
    const float value = keys_[key].value;
    const bool turns = (value - before.value) * (after.value - value) < 0;
    return turns ? 0 : (after.value - before.value) / (after.time - before.time);
}

} // namespace vialmix

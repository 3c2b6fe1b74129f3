#pragma once

#include <initializer_list>
#include <vector>

namespace vialmix {

/// A smooth function through keys. It is flat at a peak or a dip and beyond its first and last
/// key; two keys give a straight line.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// `keys` are in rising order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    bool empty() const { return keys_.empty(); }
    float evaluate(float time) const;

private:
    float slopeAt(std::size_t key) const;

    std::vector<Key> keys_;
};

} // namespace vialmix

#pragma once

#include <string>
#include <vector>

namespace vialmix {

/// A run of water: `count` units of colour `type` (from 1).
struct WaterData {
    int type = 0;
    int count = 0;

    bool operator==(const WaterData&) const = default;
};

/// One pipe of a parsed level.
struct PipeData {
    /// Top run first.
    std::vector<WaterData> waterDatas;

    /// Each unit's colour and a comma, from the top; "0" for an empty pipe.
    std::string ToString() const;
};

} // namespace vialmix

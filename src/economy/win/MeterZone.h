#pragma once

#include <array>
#include <optional>

namespace vialmix {

/// A stretch of the multiplier meter, which runs from 0 to 1.
struct MeterZone {
    /// It reaches from the end of the zone before it up to and including this.
    float end;
    int multiplier;
};

inline constexpr std::array<MeterZone, 5> kMeterZones{
    {{2.0f / 11, 6}, {4.0f / 11, 10}, {7.0f / 11, 15}, {9.0f / 11, 10}, {1, 6}}};

/// The index in `kMeterZones`; none for a place off the meter.
constexpr std::optional<std::size_t> meterZoneAt(float fill) {
    for (std::size_t zone = 0; zone < kMeterZones.size(); ++zone) {
        if (fill >= 0 && fill <= kMeterZones[zone].end) {
            return zone;
        }
    }
    return std::nullopt;
}

constexpr int meterMultiplierAt(float fill) {
    return kMeterZones[meterZoneAt(fill).value_or(0)].multiplier;
}

} // namespace vialmix

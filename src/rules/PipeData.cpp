/*
 * Spells out a pipe's runs unit by unit: two units of 3 above one of 1 give "3,3,1,".
 */
#include "rules/PipeData.h"

namespace vialmix {

std::string PipeData::ToString() const {
    if (waterDatas.empty()) {
        return "0";
    }
    std::string text;
    for (const WaterData& run : waterDatas) {
        for (int unit = 0; unit < run.count; ++unit) {
            text += std::to_string(run.type) + ',';
        }
    }
    return text;
}

} // namespace vialmix

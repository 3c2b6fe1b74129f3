#pragma once

#include "engine/math/Geometry.h"

namespace vialmix {

/// Where the sizes of the promotion panel come from: its height, the scene, or the server.
enum class SizeMode { Auto = 0, Custom = 1, Server = 2 };

/// The sizes in force, in canvas units. One that the mode does not set keeps its value.
struct PanelSettingData {
    Vec2 DesignSize{0, 0};
    vialmix::SizeMode SizeMode = vialmix::SizeMode::Auto;
    Vec2 PanelSize{0, 0};
    Vec2 CellSize{0, 0};
    Vec2 CellSpacing{0, 0};
    float PanelHeight = 0;
};

} // namespace vialmix

/*
 * Names the scene numbers, so that code need not repeat them.
 */
#pragma once

namespace vialmix {

inline constexpr int kBootScene = 0;
inline constexpr int kBallScene = 1;
inline constexpr int kWaterScene = 2;
inline constexpr int kEditorScene = 3;

} // namespace vialmix

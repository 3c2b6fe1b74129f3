#pragma once

namespace vialmix {

class Node;
class Particles;
class SurfaceWave;
class WaterLine;

// What poured water looks and sounds like, in pipes and in bottles.

/// Starts hidden. The caller places it and gives it a splash.
WaterLine& addWaterLine(Node& parent);
/// `surface` rides on the top of the water.
Particles& addSplash(Node& surface);
SurfaceWave& addSurfaceWave(Node& surface);
void playPourSound(int units);

} // namespace vialmix

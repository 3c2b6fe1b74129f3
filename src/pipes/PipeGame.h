#pragma once

namespace vialmix {

struct PlayScene;

/// Adds the pipe game to the water scene: its board, its controller and its HUD.
void addPipeGame(PlayScene& scene);

} // namespace vialmix

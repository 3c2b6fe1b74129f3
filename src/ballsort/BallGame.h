#pragma once

namespace vialmix {

struct PlayScene;

/// Builds the ball game: its board, its controller and its part of the HUD.
void addBallGame(PlayScene& scene);

} // namespace vialmix

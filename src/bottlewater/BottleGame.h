#pragma once

namespace vialmix {

struct PlayScene;

/// Whether the player's test group has the bottle game in the water scene, in place of the pipes.
bool playsBottles();
/// Builds the bottle game: its board, its controller and its part of the HUD.
void addBottleGame(PlayScene& scene);

} // namespace vialmix

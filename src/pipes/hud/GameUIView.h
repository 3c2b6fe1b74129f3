#pragma once

namespace vialmix {

class GameManager_W;
struct PlayScene;

/// Adds the template of `GameUIForm`, and the two buttons of the HUD that live outside the form.
void addPipeHud(PlayScene& scene, GameManager_W& game);

} // namespace vialmix

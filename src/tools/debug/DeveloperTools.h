#pragma once

namespace vialmix {

struct PlayScene;

/// With the setting "developer": the test buttons, the language test view and, in the pipe game,
/// the debug panel. Without it nothing is built, so nothing can be reached.
void addDeveloperTools(PlayScene& scene);

} // namespace vialmix

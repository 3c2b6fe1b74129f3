#pragma once

namespace vialmix {

struct PlayScene;

/// The world rank list and its button.
void addRankList(PlayScene& scene);

} // namespace vialmix

#pragma once

namespace vialmix {

class Node;
struct PlayScene;

// Without the setting "promotion_server" these add nothing.

/// For the boot scene: the manager that loads the promotions and outlives the scenes.
void addPromotionService(Node& root);
/// The place of the panel, in the strip between the feature buttons and the board.
void addPromotion(PlayScene& scene);

} // namespace vialmix

#pragma once

namespace vialmix {

class Node;

// The core's services for the assembly of a scene. Each function adds a child to `parent`; they
// come before the scene's other nodes, in this order.

/// Analytics and the ad facade, which outlive the scene. For the boot scene only.
void addLastingServices(Node& parent);

/// The device's language, the sounds and the skin registry. For every scene.
void addSceneServices(Node& parent);

/// The forms' texts, effects, ads and analytics. For the water scene, after its `DataManager`.
void addWaterServices(Node& parent);

} // namespace vialmix

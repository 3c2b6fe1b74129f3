#pragma once

namespace vialmix {

class Node;
struct ParticleStyle;

/// Fills `decoration`, which lies on the middle of a complete bottle, with the chosen lid and some
/// sparkles that go after a few seconds. `mouthY` is the height of the bottle's rim.
void buildFullDecoration(Node& decoration, float mouthY);

/// The confetti that flies from a complete bottle's mouth.
ParticleStyle completionBurst();

} // namespace vialmix

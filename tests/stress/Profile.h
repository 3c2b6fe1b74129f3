#pragma once

#include <cstdint>

namespace vialmix {

class Random;
class Session;

/// Makes the first launch as someone drawn by chance: new or far on, rich or poor, in any language
/// and window. The seed picks the game, so that a few rounds in a row meet them all.
void launchAsSomeone(Session& session, std::uint64_t seed, Random& dice);

} // namespace vialmix

#pragma once

namespace vialmix {

/// From now on SIGTERM and SIGHUP, which a shutdown, a logout or a closed terminal send, only
/// mark that the game is to end, so that it quits as closing its window does and saves all it has.
/// A read that waits for input returns early when one comes. A signal that was ignored stays so.
void catchStopSignals();

/// Whether SIGTERM or SIGHUP came since `catchStopSignals`.
bool stopSignalled();

} // namespace vialmix

#pragma once

namespace vialmix {

/// What the graphics driver says of the buffer that the current context draws its next frame in:
/// how many swaps ago it was shown, through EGL's or GLX's buffer-age extension. 0 when the
/// driver gives no such answer, or does not know.
int queriedBufferAge();

} // namespace vialmix

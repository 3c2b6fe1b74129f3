#pragma once

#include <functional>

namespace vialmix {

/// Milliseconds of processor time that `work` takes on all threads, less the time inside the
/// graphics driver's calls that compile, upload and draw.
double ownWorkOf(const std::function<void()>& work);

/// Bytes given to the driver's textures since the program began.
double bytesUploaded();

} // namespace vialmix

#pragma once

#include <string>

namespace vialmix {

/// Promises the gift box within that many spins, in the current language and with colour markup.
std::string sureGiftText(int spins);

} // namespace vialmix

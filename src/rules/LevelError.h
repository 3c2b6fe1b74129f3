#pragma once

#include <stdexcept>

namespace vialmix {

/// A level text or number list cannot be read. `what()` is one line that gives the reason.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vialmix

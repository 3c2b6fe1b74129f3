#pragma once

#include <memory>

namespace vialmix {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library: `Owned<sqlite3, sqlite3_close>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

} // namespace vialmix

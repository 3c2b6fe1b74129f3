#pragma once

#include <map>
#include <optional>
#include <string>

namespace vialmix {

/// New contents by key or file name; none stands for a removal.
using Changes = std::map<std::string, std::optional<std::string>>;

/// The changes of both preference stores, which reach the disk together or not at all.
struct StoreChanges {
    Changes plain;
    Changes secret;

    bool empty() const { return plain.empty() && secret.empty(); }
};

} // namespace vialmix

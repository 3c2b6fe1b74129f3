#pragma once

#include <string>
#include <vector>

namespace vialmix {

/// Invents the names of simulated players. It reads the resource "name" on first use and keeps it.
class PlayerNames {
public:
    /// Mostly a given name in upper or lower case, at times "Player3FA2C1" or a jumble of letters.
    std::string GetRandomName();

    /// Lower-case letters, at least `min` and fewer than `max`.
    static std::string RandomString(int min, int max);

private:
    std::vector<std::string> allName;
};

} // namespace vialmix

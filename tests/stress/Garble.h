#pragma once

#include <string>

namespace vialmix {

class Random;

/// A JSON value that no key and no field should hold.
std::string absurdJson(Random& dice);

/// The bytes after a few accidents: cut short, flipped, doubled, or a number made absurd.
std::string garble(std::string bytes, Random& dice);

} // namespace vialmix

#pragma once

#include <string>

namespace vialmix {

class Random;

/// A JSON value that no key and no field should hold.
std::string absurdJson(Random& dice);

/// The bytes after a few accidents: cut short, flipped, doubled, or a number made absurd.
std::string garble(std::string bytes, Random& dice);

/// A PNG file after an accident to its chunks, which a reader must notice before it reads on: a
/// length that runs past the end or wraps, a file cut after a chunk's header, a chunk repeated.
std::string garblePng(std::string png, Random& dice);

} // namespace vialmix

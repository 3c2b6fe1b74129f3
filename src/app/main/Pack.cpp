// A step of the build: packs one rendered picture for the game.

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/PackedPicture.h"

namespace {

/// Far beyond the largest background, which is drawn at the size of a tall phone.
constexpr int kLongestArtSide = 8192;

} // namespace

int main(int argc, char** argv) {
    using namespace vialmix;
    if (argc != 3) {
        std::cerr << "Usage: vialmix-pack PNG PACKED\n";
        return 2;
    }
    std::ostringstream png;
    png << std::ifstream(argv[1], std::ios::binary).rdbuf();
    std::string whyNot;
    const std::optional<Bitmap> picture = Bitmap::fromPng(png.view(), kLongestArtSide, &whyNot);
    if (!picture) {
        std::cerr << "vialmix-pack: cannot read " << argv[1] << ": " << whyNot << '\n';
        return 1;
    }
    if (!(std::ofstream(argv[2], std::ios::binary) << packPicture(*picture) << std::flush)) {
        std::cerr << "vialmix-pack: cannot write " << argv[2] << '\n';
        return 1;
    }
}

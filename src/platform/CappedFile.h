#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

namespace vialmix {

/// A file of lines that never outgrows its cap: a full file becomes "<path>.old", replacing the
/// one before. Lines that cannot be written are dropped.
class CappedFile {
public:
    CappedFile(std::string path, size_t maxBytes);

    void append(std::string_view line);

private:
    std::string path_;
    size_t maxBytes_;
    size_t size_ = 0;
    std::ofstream file_;
};

} // namespace vialmix

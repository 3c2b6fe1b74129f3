#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace vialmix {

/// A file of lines that never outgrows its cap: a full file becomes "<path>.old", replacing the
/// one before. Lines that cannot be written are dropped, and so are all of them when something
/// other than a regular file, a link included, is in its place.
class CappedFile {
public:
    CappedFile(std::string path, size_t maxBytes);

    void append(std::string_view line);

private:
    void open();

    std::string path_;
    size_t maxBytes_;
    size_t size_ = 0;
    std::optional<FileDescriptor> file_;
};

} // namespace vialmix

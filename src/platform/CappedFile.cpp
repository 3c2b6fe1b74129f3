#include "platform/CappedFile.h"

#include <cstdio>
#include <filesystem>

namespace vialmix {

CappedFile::CappedFile(std::string path, size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), file_(path_, std::ios::app) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : size;
}

void CappedFile::append(std::string_view line) {
    line = line.substr(0, maxBytes_ - 1);
    if (size_ + line.size() >= maxBytes_) {
        std::rename(path_.c_str(), (path_ + ".old").c_str());
        file_ = std::ofstream(path_);
        size_ = 0;
    }
    file_.clear();
    file_ << line << '\n' << std::flush;
    size_ += line.size() + 1;
}

} // namespace vialmix

#include "platform/CappedFile.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace vialmix {

CappedFile::CappedFile(std::string path, size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    open();
}

void CappedFile::open() {
    // Without O_NONBLOCK, the open of a named pipe would wait for a reader for ever; a link is not
    // followed to a file elsewhere.
    file_.emplace(path_, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW);
    struct stat status {};
    if (!*file_ || ::fstat(file_->get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file_.reset();
        size_ = 0;
        return;
    }
    size_ = static_cast<size_t>(status.st_size);
}

void CappedFile::append(std::string_view line) {
    line = line.substr(0, maxBytes_ - 1);
    if (size_ + line.size() >= maxBytes_) {
        std::rename(path_.c_str(), (path_ + ".old").c_str());
        open();
    }
    if (!file_) {
        return;
    }
    std::string whole(line);
    whole += '\n';
    std::string_view left = whole;
    while (!left.empty()) {
        const ssize_t written = ::write(file_->get(), left.data(), left.size());
        if (written > 0) {
            left.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    size_ += whole.size();
}

} // namespace vialmix

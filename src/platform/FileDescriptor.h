#pragma once

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vialmix {

/// An open file that closes with its owner. It is false when the open failed; errno says why.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags, mode_t mode = DEFFILEMODE)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() {
        if (*this) {
            ::close(descriptor_);
        }
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace vialmix

#pragma once

#include <string>

namespace vialmix {

/// An empty folder that is removed, with all that it holds, when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    /// Writes a file inside it, making the folders on the way.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

} // namespace vialmix

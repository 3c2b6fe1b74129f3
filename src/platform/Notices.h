#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/LogFile.h"

namespace vialmix {

/// Messages that wait to be shown to the player. Any thread may add one.
class Notices {
public:
    void add(std::string notice) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(notice));
    }

    /// For trouble with the player's data, which also goes to the log and the terminal.
    void alert(std::string notice) {
        logNotice(notice);
        add(std::move(notice));
    }

    std::vector<std::string> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(waiting_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> waiting_;
};

} // namespace vialmix

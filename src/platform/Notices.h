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
        logNotice(notice);
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(notice));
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

#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/LogFile.h"
#include "platform/Notice.h"

namespace vialmix {

/// Messages that wait to be shown to the player. Any thread may add one.
class Notices {
public:
    void add(Notice notice) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(notice));
    }

    /// For trouble with the player's data, whose `details` go to the log and the terminal.
    void alert(Notice notice, const std::string& details) {
        logNotice(details);
        add(std::move(notice));
    }

    std::vector<Notice> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(waiting_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Notice> waiting_;
};

} // namespace vialmix

/*
 * Spreads a folder's levels over one thread per core; each takes the next index from a shared
 * counter until none are left.
 */
#include "tools/levels/ForEachLevel.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "tools/levels/LevelPlan.h"

namespace vialmix {

void forEachLevel(const LevelFolder& folder, const LevelProgress& progress,
                  const std::function<void(const LevelFile&)>& work) {
    const std::vector<int> levels = plannedLevels(folder);
    const int total = static_cast<int>(levels.size());
    std::atomic<int> next = 0;
    std::mutex progressMutex;
    int done = 0;

    const auto worker = [&] {
        for (int index = next++; index < total; index = next++) {
            try {
                work({folder, levels[index]});
            } catch (...) {
                // Makes the other workers stop after the level they are on.
                next = total;
                throw;
            }
            if (progress) {
                const std::scoped_lock lock(progressMutex);
                progress(folder, ++done, total);
            }
        }
    };
    // `hardware_concurrency` may return 0, and there must be at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& result : workers) {
        result = std::async(std::launch::async, worker);
    }
    for (auto& result : workers) {
        // Rethrows a worker's exception. The remaining futures then wait for their threads as they
        // are destroyed, before the shared locals go.
        result.get();
    }
}

} // namespace vialmix

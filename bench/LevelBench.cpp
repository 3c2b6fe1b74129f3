#include <benchmark/benchmark.h>

#include "platform/Settings.h"
#include "rules/LevelStore.h"
#include "rules/Solver.h"
#include "tools/levels/LevelPlan.h"

namespace vialmix {
namespace {

LevelStore shippedStore() {
    return {Resources(), Settings(assetFolder() + "/settings.json", {}).text("level_password")};
}

/// From the file to the pipes, through all levels in turn.
void readLevel(benchmark::State& state) {
    const LevelStore store = shippedStore();
    int number = 0;
    for ([[maybe_unused]] auto _ : state) {
        number = number % kNormalLevels.lastLevel + 1;
        benchmark::DoNotOptimize(store.read({kNormalLevels, number}).Init(number, false).minSteps);
    }
}
BENCHMARK(readLevel)->Unit(benchmark::kMicrosecond);

/// The shortest solution, through all shipped boards of that size in turn.
void solveTwelveColours(benchmark::State& state) {
    const LevelStore store = shippedStore();
    std::vector<Board> boards;
    for (int number : plannedLevels(kNormalLevels)) {
        if (recipeFor({kNormalLevels, number}).colours == kMaxColours) {
            boards.push_back(store.read({kNormalLevels, number}).board());
        }
    }
    std::size_t next = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(solve(boards[next++ % boards.size()]));
    }
}
BENCHMARK(solveTwelveColours)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vialmix

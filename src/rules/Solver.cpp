#include "rules/Solver.h"

#include <algorithm>
#include <bit>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vialmix {
namespace {

/// Tubes in sorted order, so that boards which differ only in their order are one position.
using Position = std::array<Tube, kMaxTubes>;

struct PositionHash {
    std::size_t operator()(const Position& position) const {
        static_assert(std::has_unique_object_representations_v<Position>);
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(&position), sizeof position});
    }
};

/// Runs minus distinct bottom colours. A move joins two runs or gives a colour a bottom place,
/// never both, so this never overestimates the moves left and falls by at most one with each.
int movesAtLeast(std::span<const Tube> tubes) {
    int runs = 0;
    unsigned bottomColours = 0;
    for (const Tube& tube : tubes) {
        for (int place = 0; place < tube.size(); ++place) {
            runs += place == 0 || tube[place] != tube[place - 1];
        }
        bottomColours |= tube.empty() ? 0u : 1u << tube[0];
    }
    return runs - std::popcount(bottomColours);
}

/// A* over positions.
class Search {
public:
    explicit Search(const Board& board) : start_(board), size_(board.size()) {
        Position position;
        std::ranges::copy(board.tubes, position.begin());
        reach(position, {});
    }

    std::optional<std::vector<Move>> run() {
        // Taking the newest node of a bound first dives towards the goal.
        for (std::size_t bound = 0; bound < open_.size(); ++bound) {
            while (!open_[bound].empty()) {
                Node& node = *open_[bound].back();
                open_[bound].pop_back();
                if (std::exchange(node.second.expanded, true)) {
                    continue;
                }
                if (node.second.moves == static_cast<int>(bound)) {
                    return solutionEndingAt(node);
                }
                expand(node);
            }
        }
        return std::nullopt;
    }

private:
    struct Arrival;
    using Node = std::pair<const Position, Arrival>;

    /// The shortest known way into a position. `from` and `to` index the parent's tubes.
    struct Arrival {
        const Node* parent = nullptr;
        int moves = 0;
        int from = 0;
        int to = 0;
        bool expanded = false;
    };

    void reach(Position position, const Arrival& arrival) {
        const auto tubes = std::span(position).first(size_);
        std::ranges::sort(tubes);
        const auto [node, isNew] = nodes_.try_emplace(position, arrival);
        if (!isNew && node->second.moves <= arrival.moves) {
            return;
        }
        node->second = arrival;
        const std::size_t bound = arrival.moves + movesAtLeast(tubes);
        open_.resize(std::max(open_.size(), bound + 1));
        open_[bound].push_back(&*node);
    }

    void expand(const Node& node) {
        const Position& tubes = node.first;
        for (int from = 0; from < size_; ++from) {
            for (int to = 0; to < size_; ++to) {
                const int count = from == to ? 0 : movableUnits(tubes[from], tubes[to]);
                const bool onlySwapsTubes = tubes[to].empty() && count == tubes[from].size();
                if (count == 0 || onlySwapsTubes) {
                    continue;
                }
                Position next = tubes;
                next[to].push(next[from].top(), count);
                next[from].pop(count);
                reach(next, {&node, node.second.moves + 1, from, to});
            }
        }
    }

    /// Replays the way to `goal` on the unsorted board, finding each tube by its contents.
    std::optional<std::vector<Move>> solutionEndingAt(const Node& goal) const {
        std::vector<Arrival> way;
        for (const Node* node = &goal; node->second.parent; node = node->second.parent) {
            way.insert(way.begin(), node->second);
        }
        Board board = start_;
        std::vector<Move> moves;
        for (const Arrival& step : way) {
            const int from = indexOf(board, step.parent->first[step.from], -1);
            moves.push_back(board.play(from, indexOf(board, step.parent->first[step.to], from)));
        }
        // A colour that is short of units is gathered, but never complete.
        return board.isWon() ? std::optional(moves) : std::nullopt;
    }

    static int indexOf(const Board& board, const Tube& contents, int except) {
        int index = 0;
        while (index == except || board.tubes[index] != contents) {
            ++index;
        }
        return index;
    }

    const Board& start_;
    int size_;
    std::unordered_map<Position, Arrival, PositionHash> nodes_;
    /// Nodes to expand, by the least length of a solution through them.
    std::vector<std::vector<Node*>> open_;
};

} // namespace

std::optional<std::vector<Move>> solve(const Board& board) {
    return Search(board).run();
}

bool cannotBeLost(const Board& board) {
    std::set<Board> seen{board};
    std::vector<Board> waiting{board};
    while (!waiting.empty()) {
        const Board position = waiting.back();
        waiting.pop_back();
        if (!solve(position)) {
            return false;
        }
        for (const Move& move : position.legalMoves()) {
            Board next = position;
            next.play(move.from, move.to);
            if (seen.insert(next).second) {
                waiting.push_back(next);
            }
        }
    }
    return true;
}

} // namespace vialmix

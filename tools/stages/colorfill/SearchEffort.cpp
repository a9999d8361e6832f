/*
 * Searches for fillings of a board by extending its paths cell by cell and backing up. Search
 * copies the board into bit sets once, then Extend changes the free cells and the path heads on
 * the way down and restores them on the way up, so one Search can run repeatedly. SearchEffort
 * runs it to the first filling several times, while HasAtMostSolutions runs it once past the
 * allowed count. Both first check that the board fits into a NodeSet, which the constructor takes
 * for granted.
 */
#include "tools/stages/colorfill/SearchEffort.h"

#include "engine/core/Random.h"
#include "tools/stages/grid/Grid.h"
#include "tools/stages/grid/NodeSet.h"

namespace mirvel::stages {
namespace {

using colorfill::ColorFillTool;

constexpr int EFFORT_RUNS = 6;
constexpr int MAX_MOVES_PER_RUN = 8000;
constexpr int MAX_MOVES_WHEN_COUNTING = 20000;
constexpr int NO_LIMIT = -1;

class Search {
public:
    // Holes never become free. The neighbour masks are kept for Beside, which cannot tell from a
    // bit alone where a row ends.
    explicit Search(const ColorFillTool& rules)
        : _grid{rules.model().levelData.maxCol, rules.model().levelData.maxRow} {
        for (int cell = 0; cell < _grid.size(); ++cell) {
            _steps.push_back(StepsFrom(rules, cell));
            _limits.push_back(rules.IsLimitNumGrid(cell) ? rules.GetGridLimitNum(cell) : NO_LIMIT);
            _free |= rules.model().IsLock(cell) ? 0 : Only(cell);
            _hasLeft |= _grid.Neighbour(cell, Side::LEFT) ? Only(cell) : 0;
            _hasRight |= _grid.Neighbour(cell, Side::RIGHT) ? Only(cell) : 0;
        }
        for (const auto& [colour, path] : rules.model().lstColorPointTip) {
            // The stored answer gives only each path's start and length: a path of 5 cells starts
            // with 4 remaining. Its first cell is already covered and so is not free.
            _heads.push_back({path.front()->idx, static_cast<int>(path.size()) - 1});
            _free &= ~Only(path.front()->idx);
        }
    }

    // Stops at so many solutions or moves.
    void Run(int solutionsWanted, int maxMoves) {
        solutions = moves = 0;
        _solutionsWanted = solutionsWanted;
        _maxMoves = maxMoves;
        Extend();
    }

    int solutions = 0;
    int moves = 0;

private:
    struct Head {
        int cell;
        int remaining;
    };

    std::vector<int> StepsFrom(const ColorFillTool& rules, int cell) const {
        const auto& points = rules.model().lstGridPointTip;
        std::vector<int> steps = _grid.Neighbours(cell);
        // Arrows do not change during a search, so they are asked about once here.
        std::erase_if(steps, [&](int next) { return !rules.IsArrowRight(points[cell], points[next]); });
        return steps;
    }

    bool CanEnter(const Head& head, int cell) const {
        // A limit is the number of cells still to come after this one: a cell with limit 3 can be
        // entered only by a head with 4 remaining.
        return (_free & Only(cell)) != 0 && (_limits[cell] == NO_LIMIT || _limits[cell] == head.remaining - 1);
    }

    // The cells that have one of these above, below, to the right and to the left of them.
    std::array<NodeSet, 4> Beside(NodeSet cells) const {
        // The masks stop a sideways shift from running into another row. On a board 5 wide, bit 4
        // shifted left would become bit 5, the first cell of the next row. Bits pushed past the
        // last row are left for the callers to mask with _free.
        return {cells << _grid.width, cells >> _grid.width, (cells & _hasLeft) >> 1, (cells & _hasRight) << 1};
    }

    // Spreads from the head through free cells, one ring for each remaining move. Arrows, limits
    // and the other paths' needs are ignored, so it may find too many cells but never too few, and
    // pruning by it loses no filling.
    NodeSet Reach(const Head& head) const {
        NodeSet reached = 0;
        NodeSet front = Only(head.cell);
        for (int step = 0; step < head.remaining && front != 0; ++step) {
            const auto [a, b, c, d] = Beside(front);
            front = (a | b | c | d) & _free & ~reached;
            reached |= front;
        }
        return reached;
    }

    bool IsHopeless() const {
        NodeSet passable = _free;
        NodeSet reachable = 0;
        int unfinished = 0;
        for (const Head& head : _heads) {
            if (head.remaining == 0)
                continue;
            const NodeSet reached = Reach(head);
            // A path needs as many different cells as it has moves left.
            if (CountOf(reached) < head.remaining)
                return true;
            reachable |= reached;
            passable |= Only(head.cell);
            ++unfinished;
        }
        const auto [a, b, c, d] = Beside(passable);
        // Two neighbours may be both vertical, both horizontal, or one of each. A free cell
        // without two passable neighbours can only be the end of a path, and each unfinished path
        // has one end to give. Heads count as passable because a path may come from them.
        const NodeSet withTwoNeighbours = (a & b) | (c & d) | ((a | b) & (c | d));
        return reachable != _free || CountOf(_free & ~withTwoNeighbours) > unfinished;
    }

    // Null when every path is finished.
    Head* TightestHead() {
        Head* tightest = nullptr;
        // One more than a cell can have, so even the first unfinished head is taken. A head
        // without a move wins at once, and Extend then backs up without trying the others.
        auto fewest = std::ssize(SIDES) + 1;
        for (Head& head : _heads) {
            const auto choices = std::ranges::count_if(_steps[head.cell], [&](int to) { return CanEnter(head, to); });
            if (head.remaining > 0 && choices < fewest) {
                fewest = choices;
                tightest = &head;
            }
        }
        return tightest;
    }

    void Extend() {
        Head* head = TightestHead();
        if (!head) {
            ++solutions;
            return;
        }
        if (IsHopeless())
            return;
        // A copy, because the deeper calls move this same head.
        const Head before = *head;
        const std::vector<int>& steps = _steps[before.cell];
        // One random number sets where the round of steps begins: with 3 steps and a first of 7
        // the order is 1, 2, 0.
        const uint64_t first = _random.Next();
        for (size_t tried = 0; tried < steps.size() && solutions < _solutionsWanted && moves < _maxMoves; ++tried) {
            const int cell = steps[(first % steps.size() + tried) % steps.size()];
            if (!CanEnter(before, cell))
                continue;
            ++moves;
            *head = {cell, before.remaining - 1};
            // CanEnter has shown the bit to be set, so the first flip clears it and the second
            // sets it again.
            _free ^= Only(cell);
            Extend();
            _free ^= Only(cell);
            *head = before;
        }
    }

    Grid _grid;
    std::vector<std::vector<int>> _steps; // For each cell, the neighbours that its arrows and theirs allow.
    std::vector<int> _limits;
    std::vector<Head> _heads;
    NodeSet _free = 0, _hasLeft = 0, _hasRight = 0;
    int _solutionsWanted = 0;
    int _maxMoves = 0;
    // The fixed seed gives a level the same effort each time it is measured. The state carries
    // over between runs, which is what varies their order.
    Random _random{0};
};

} // namespace

double SearchEffort(const ColorFillTool& rules) {
    // A board too large to search gets the effort of a run that uses up its moves, about 13.
    if (rules.model().levelData.cellCount() > MAX_NODES)
        return std::log2(MAX_MOVES_PER_RUN);
    Search search(rules);
    double effort = 0;
    for (int run = 0; run < EFFORT_RUNS; ++run) {
        search.Run(1, MAX_MOVES_PER_RUN);
        // Averaging logarithms keeps one unlucky run from drowning the rest: runs of 8 and 32
        // moves average to 4, which stands for 16 moves. The max avoids the logarithm of zero.
        effort += std::log2(std::max(search.moves, 1));
    }
    return effort / EFFORT_RUNS;
}

bool HasAtMostSolutions(const ColorFillTool& rules, int most) {
    if (rules.model().levelData.cellCount() > MAX_NODES)
        return false;
    Search search(rules);
    // One filling beyond the cap settles the matter: for a cap of 20 the search stops at 21. If
    // the moves run out first, the count is unfinished and proves nothing.
    search.Run(most + 1, MAX_MOVES_WHEN_COUNTING);
    return search.solutions <= most && search.moves < MAX_MOVES_WHEN_COUNTING;
}

} // namespace mirvel::stages

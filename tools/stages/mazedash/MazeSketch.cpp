/*
 * Invents a maze by playing it: the players start on random cells, each swipe settles what the
 * cells it meets contain, and the swipes made become the answer. Dash moves one runner, with
 * Furnish filling newly entered cells and PutInTheWay choosing what stops it. Decide and Enter
 * keep the counts of placed and crossed marks, on which the recipe's limits, Score and
 * IsPresentable depend. ToStage finally turns the cells into items, and those nobody covered into
 * walls or holes.
 */
#include "tools/stages/mazedash/MazeSketch.h"

#include <span>
#include <stdexcept>

#include "engine/core/Math.h"
#include "games/mazedash/model/MazeDashEditTool.h"
#include "tools/stages/grid/Bounds.h"

namespace mirvel::mazedash {
namespace {

constexpr float STOP_CHANCE = 0.12f;    // At each undecided cell.
constexpr float ITEM_CHANCE = 0.09f;    // For each kind, at each cell entered.
constexpr float PASSABLE_CHANCE = 0.6f; // That a stop is by something crossed later, while the recipe has any left.
constexpr float LEAST_COVERED = 0.75f;  // Of the board.
constexpr int LEAST_RUNNER_SHARE = 5;   // Each player covers at least one cell in this many.
constexpr int SHORTEST_JUMP = 3;        // Cells.
constexpr int ITEM_WORTH = 2;           // Cells.

// Relies on ALL_DIRECTIONS being in turning order and indexed by the enumeration's values. Wrap
// carries -1 round to the last entry.
MazeDashDirection Turned(MazeDashDirection direction, int quarterTurns) {
    return ALL_DIRECTIONS[Wrap(ToInt(direction) + quarterTurns, ALL_DIRECTIONS.size())];
}

int Distance(stages::Grid grid, int from, int to) {
    const IVec2 offset = glm::abs(grid.Position(to) - grid.Position(from));
    return offset.x + offset.y;
}

} // namespace

MazeSketch::MazeSketch(const MazeRecipe& recipe, Random& random) : _recipe(recipe) {
    // Cells and runners are kept in storage of fixed size, so a larger recipe would write past it.
    if (grid().size() > MAX_CELLS || recipe.players > MAX_PLAYERS)
        throw std::invalid_argument("the maze recipe is too large to sketch");
    for (int player = 0; player < recipe.players; ++player) {
        Runner& runner = _runners[player];
        do {
            runner.start = random.Range(0, grid().size());
        } while (_cells[runner.start].isCovered);
        // Decide comes before Enter, which books the crossing under the mark the cell has at that
        // moment.
        Decide(runner.start, Mark::Floor);
        Enter(runner, runner.start);
    }
}

// Returns false, with the sketch unchanged, once no runner can move in any direction.
bool MazeSketch::AddSwipe(Random& random) {
    const auto runners = std::span(_runners).first(_recipe.players);
    auto directions = ALL_DIRECTIONS;
    random.Shuffle(directions);
    for (const MazeDashDirection direction : directions) {
        if (std::ranges::none_of(runners,
                                 [&](const Runner& runner) { return Ahead(runner.head, direction).has_value(); }))
            continue;
        const int coveredBefore = CoveredCount();
        // A runner may stay put only if an earlier one has already covered a cell in this swipe.
        // So each recorded swipe covers at least one new cell.
        for (Runner& runner : runners)
            Dash(runner, direction, CoveredCount() > coveredBefore, random);
        _answer.push_back(direction);
        return true;
    }
    return false;
}

void MazeSketch::Dash(Runner& runner, MazeDashDirection direction, bool mayStayPut, Random& random) {
    bool mayStop = mayStayPut;
    while (const std::optional<int> next = Ahead(runner.head, direction)) {
        const bool isUndecided = _cells[*next].mark == Mark::Undecided;
        // Only an undecided cell can still become an obstacle. After PutInTheWay the runner stays
        // where it is, in front of that cell.
        if (isUndecided && mayStop && random.Chance(STOP_CHANCE))
            return PutInTheWay(*next, random);
        Enter(runner, *next);
        // A cell that was decided but not yet covered can only be a lock or a breakable wall here,
        // and neither turns the runner.
        const MazeDashDirection onward = isUndecided ? Furnish(runner, direction, random) : direction;
        mayStop = onward == direction; // An arrow always leads somewhere.
        direction = onward;
    }
}

// A lock is placed only while the locks are closed, as an open one would stop nobody. With locks
// and breakables both left, the chances are 0.6 for a lock, 0.24 for a breakable and 0.16 for an
// obstacle.
void MazeSketch::PutInTheWay(int cell, Random& random) {
    if (Placed(Mark::Lock) < _recipe.locks && !AreLocksOpen() && random.Chance(PASSABLE_CHANCE))
        Decide(cell, Mark::Lock);
    else if (Placed(Mark::Breakable) < _recipe.breakables && random.Chance(PASSABLE_CHANCE))
        Decide(cell, Mark::Breakable);
    else
        Decide(cell, Mark::Obstacle);
}

MazeDashDirection MazeSketch::Furnish(Runner& runner, MazeDashDirection direction, Random& random) {
    const int cell = runner.head;
    if (Placed(Mark::Arrow) < _recipe.arrows && random.Chance(ITEM_CHANCE)) {
        const MazeDashDirection turned = Turned(direction, random.Chance(0.5f) ? 1 : -1);
        // An arrow is placed only if the cell it points to can be entered. Otherwise the cell may
        // still become something else.
        if (Ahead(cell, turned)) {
            Decide(cell, Mark::Arrow, ToInt(turned));
            return turned;
        }
    }
    // Both ends of a pair are counted as placed, hence the factor of 2.
    if (Placed(Mark::Teleport) < 2 * _recipe.teleports && random.Chance(ITEM_CHANCE)) {
        const int partner = random.Range(0, grid().size());
        // The distance also rules out the cell itself, which is still undecided at this point. If
        // the partner does not suit, no other is drawn.
        if (_cells[partner].mark == Mark::Undecided && Distance(grid(), cell, partner) >= SHORTEST_JUMP) {
            Decide(cell, Mark::Teleport, partner);
            Decide(partner, Mark::Teleport, cell);
            Enter(runner, partner);
            return direction;
        }
    }
    // The last key waits until there is a lock for it to open.
    const int keysAllowed = Placed(Mark::Lock) > 0 ? _recipe.keys : _recipe.keys - 1;
    // With one key in the recipe the limit is 0 until a lock stands. With none it is 0 or -1, so
    // no key is placed.
    Decide(cell, Placed(Mark::Key) < keysAllowed && random.Chance(ITEM_CHANCE) ? Mark::Key : Mark::Floor);
    return direction;
}

// A new cell is entered while still undecided, so its later mark is not booked as crossed. The
// length includes the start cell.
void MazeSketch::Enter(Runner& runner, int cell) {
    _cells[cell].isCovered = true;
    ++_crossed[ToInt(_cells[cell].mark)];
    runner.head = cell;
    ++runner.length;
}

// To be called once per cell, since the count of an earlier mark is not lowered. The detail is a
// direction's index or a partner cell and has to fit in a byte.
void MazeSketch::Decide(int cell, Mark mark, int detail) {
    _cells[cell].mark = mark;
    _cells[cell].detail = static_cast<uint8_t>(detail);
    ++_placed[ToInt(mark)];
}

// Undecided cells, breakable walls and opened locks all count as free; a covered cell blocks its
// own player as well as the other.
std::optional<int> MazeSketch::Ahead(int cell, MazeDashDirection direction) const {
    const std::optional<int> next = grid().Neighbour(cell, SideOf(direction));
    if (!next)
        return std::nullopt;
    const Cell& ahead = _cells[*next];
    if (ahead.isCovered || ahead.mark == Mark::Obstacle || (ahead.mark == Mark::Lock && !AreLocksOpen()))
        return std::nullopt;
    return next;
}

int MazeSketch::CoveredCount() const {
    return _runners[0].length + _runners[1].length;
}

// A teleport pair counts once, because only its far end is entered with the mark already set.
// Arrows are marked after being entered, so they are counted as placed. Covering 20 cells with one
// arrow and one crossed breakable scores 24.
int MazeSketch::Score() const {
    const int items = Crossed(Mark::Breakable) + Crossed(Mark::Lock) + Crossed(Mark::Teleport) + Placed(Mark::Arrow);
    return CoveredCount() + ITEM_WORTH * items;
}

// The box around the covered cells must be as large as the board, so no outer row or column is
// left unused.
bool MazeSketch::SpansBoard() const {
    stages::CellBounds covered;
    for (int cell = 0; cell < grid().size(); ++cell) {
        if (_cells[cell].isCovered)
            covered.Add(grid().Position(cell));
    }
    return covered.size() == IVec2(_recipe.cols, _recipe.rows);
}

bool MazeSketch::IsPresentable() const {
    // One item of a wanted kind is enough; the recipe's number is an upper limit, not a demand.
    const auto meets = [](int wanted, int count) { return wanted == 0 || count > 0; };
    // Of 30 covered cells, each player must have at least 6.
    const auto hasShare = [&](const Runner& runner) { return runner.length * LEAST_RUNNER_SHARE >= CoveredCount(); };
    return meets(_recipe.walls, Placed(Mark::Obstacle)) && meets(_recipe.breakables, Crossed(Mark::Breakable)) &&
           meets(_recipe.arrows, Placed(Mark::Arrow)) && meets(_recipe.teleports, Placed(Mark::Teleport)) &&
           meets(_recipe.locks, Crossed(Mark::Lock)) &&
           std::ranges::all_of(std::span(_runners).first(_recipe.players), hasShare) &&
           static_cast<float>(CoveredCount()) >= LEAST_COVERED * static_cast<float>(grid().size()) && SpansBoard();
}

MazeDashLevelData MazeSketch::ToStage(const MazeDashConfigData& config) const {
    MazeDashLevelData stage = *MazeDashEditTool::NewLevel(1, 1, {_recipe.rows, _recipe.cols, _recipe.players});
    for (int player = 0; player < _recipe.players; ++player)
        stage.lstPlayerData[player].initIndex = _runners[player].start;
    stage.staAnswer.assign(_answer.begin(), _answer.end());

    int wallsLeft = _recipe.walls;
    for (int cell = 0; cell < grid().size(); ++cell) {
        const auto [mark, isCovered, detail] = _cells[cell];
        const auto place = [&](MazeDashItemKind kind, MazeDashDirection direction = {}) {
            MazeDashEditTool::PlaceItem(stage, cell, *config.dicItemData.Find(static_cast<unsigned>(kind)), direction);
        };
        // The decrement comes last in the condition, so only uncovered cells with a mark use up
        // walls. Once the recipe's number is reached, the rest become holes, which block just as
        // well and leave the answer valid.
        if (!isCovered && mark != Mark::Undecided && wallsLeft-- > 0) {
            place(MazeDashItemKind::NORMAL_WALL);
        } else if (!isCovered) {
            stage.lstMapData[cell] = MazeDashMapState::CANT_PASS;
        } else if (mark == Mark::Breakable) {
            place(MazeDashItemKind::BREAKABLE_WALL);
        } else if (mark == Mark::Arrow) {
            place(MazeDashItemKind::DIRECTION, ALL_DIRECTIONS[detail]);
        } else if (mark == Mark::Teleport) {
            place(MazeDashItemKind::TRANSFER);
            // Both ends of a pair pass through this loop, so each is related to the other.
            MazeDashEditTool::Relate(stage, cell, detail);
        } else if (mark == Mark::Key) {
            place(MazeDashItemKind::KEY);
        } else if (mark == Mark::Lock) {
            place(MazeDashItemKind::LOCK);
        }
    }
    // Has to follow the loop, when all locks and keys are on the board.
    MazeDashEditTool::RelateAllLockAndKey(stage, config);
    return stage;
}

} // namespace mirvel::mazedash

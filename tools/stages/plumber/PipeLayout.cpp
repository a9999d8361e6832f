/*
 * Carves routes into a square grid with backtracking random walks and turns the result into level
 * data. Carve lays a trunk from a start to an end, then has Branch open a T in it for each further
 * leaf; both leave the laying to Walk, which asks WaysOn where it may go. FillUpTo lengthens
 * finished routes through Detour, and SolvedBoard reads the cells out. They share _cells, where a
 * cell holds no pipe, one, or two that pass each other, and between calls each open side meets an
 * open side next door.
 */
#include "tools/stages/plumber/PipeLayout.h"

#include <numeric>

#include "games/plumber/model/PipeModel.h"

namespace mirvel::stages {

using namespace plumber;

namespace {

// Caps the backtracking of one attempt over its whole recursion; the next start cell or side gets
// a fresh 300.
constexpr int STEPS_PER_WALK = 300;
constexpr int MIN_WALK = 2;
// How often a walk goes straight on, or heads for a pipe that it may share a cell with, before trying other ways.
constexpr float STRAIGHT_CHANCE = 0.3f;
constexpr float OVERLAP_CHANCE = 0.8f;

Exits ExitsTo(std::initializer_list<Side> sides) {
    Exits exits;
    for (const Side side : sides)
        exits.set(ToInt(side));
    return exits;
}

bool IsStraight(Exits exits) {
    return exits == ExitsTo({Side::UP, Side::DOWN}) || exits == ExitsTo({Side::LEFT, Side::RIGHT});
}

PipeType OrdinaryType(Exits exits) {
    if (exits.count() == 3)
        return PipeType::TMODE;
    return IsStraight(exits) ? PipeType::STRAIGHT : PipeType::KNEED;
}

int RotationFor(PipeType type, Exits exits) {
    int rotation = 0;
    // Ends at the first quarter turn that opens the wanted sides, so the type must be able to show
    // them in some rotation.
    while (ExitsOf(type, rotation) != exits)
        rotation += QUARTER_TURN;
    return rotation;
}

} // namespace

Exits ExitsOf(PipeType type, int rotation) {
    Exits exits;
    // Bits set here by PlumberDirection are read elsewhere by Side, so both enums must number the
    // directions alike.
    for (const PlumberDirection direction : DIRECTIONS)
        exits[ToInt(direction)] = HasExit(type, rotation, direction);
    return exits;
}

PipeLayout::PipeLayout(int length, Overlaps overlaps, Random& random)
    : _grid{length, length},
      _overlaps(overlaps),
      _random(random),
      _cells(_grid.size()),
      _colors{PipeColor::RED, PipeColor::BLUE, PipeColor::GREEN} {
    _random.Shuffle(_colors);
}

// For 20 cells, one start and two ends, 20 / 3 - 1 gives 5 steps: the trunk takes 10 pipes and two
// leaves, the branch 5 pipes and a leaf, 18 cells in all. Overlaps and detoured walks shift that
// number.
bool PipeLayout::Carve(NetworkShape shape, int cells) {
    const int network = _networks++;
    const PipeColor first = NextColor();
    const PipeColor second = shape.starts == 2 ? NextColor() : PipeColor::WHITE;
    const Pipe end{{}, network, PipeType::END, static_cast<PipeColor>(ToInt(first) + ToInt(second))};

    // The trunk is as long as two branches.
    const int branchSteps = std::max(MIN_WALK, cells / (shape.starts + shape.ends) - 1);
    const auto layTrunk = [&](int cell) {
        if (!_cells[cell].empty())
            return false;
        const Side side = _random.Pick(SIDES);
        // The start is laid before the walk, so that the walk finds this cell taken; a pipe with
        // one exit shares its cell with no other.
        _cells[cell].push_back({ExitsTo({side}), network, PipeType::START, first});
        _patience = STEPS_PER_WALK;
        if (!Walk(cell, side, 2 * branchSteps, end))
            _cells[cell].clear();
        return !_cells[cell].empty();
    };
    if (std::ranges::none_of(ShuffledCells(), layTrunk))
        return false;
    if (shape.starts == 2 && !Branch(branchSteps, {{}, network, PipeType::START, second}))
        return false;
    for (int ends = 1; ends < shape.ends; ++ends) {
        if (!Branch(branchSteps, end))
            return false;
    }
    return true;
}

bool PipeLayout::Walk(int cell, Side side, int steps, const Pipe& leaf) {
    const std::optional<int> next = _grid.Neighbour(cell, side);
    if (!next || --_patience < 0)
        return false;
    std::vector<Pipe>& pipes = _cells[*next];
    const Side entry = Opposite(side);
    // A leaf needs an empty cell. When the steps run out over a taken one, the walk tries to pass
    // across it and end further on.
    if (steps <= 0 && pipes.empty()) {
        pipes.push_back({ExitsTo({entry}), leaf.network, leaf.terminal, leaf.color});
        return true;
    }
    for (const Side exit : WaysOn(*next, entry)) {
        pipes.push_back({ExitsTo({entry, exit}), leaf.network});
        if (Walk(*next, exit, steps - 1, leaf))
            return true;
        // Deeper calls have removed their own pipes by now, so the last one here is this call's,
        // even where the route crosses itself.
        pipes.pop_back();
    }
    return false;
}

bool PipeLayout::Branch(int steps, const Pipe& leaf) {
    for (const int cell : ShuffledCells()) {
        if (_cells[cell].size() != 1)
            continue;
        Pipe& pipe = _cells[cell].front();
        if (pipe.network != leaf.network || pipe.exits.count() != 2)
            continue;
        for (const Side side : ShuffledSides()) {
            if (pipe.exits[ToInt(side)])
                continue;
            // Opened before the walk: with three exits the pipe lets no other into its cell, which
            // keeps the T unshared and the reference to it valid.
            pipe.exits.set(ToInt(side));
            _patience = STEPS_PER_WALK;
            if (Walk(cell, side, steps, leaf))
                return true;
            pipe.exits.reset(ToInt(side));
        }
    }
    return false;
}

std::vector<Side> PipeLayout::WaysOn(int cell, Side entry) {
    const std::vector<Pipe>& pipes = _cells[cell];
    Exits closed = ExitsTo({entry});
    if (!pipes.empty()) {
        const Exits taken = pipes.front().exits;
        const bool mayShare = IsStraight(taken) ? _overlaps.crosses : _overlaps.doubleElbows;
        if (pipes.size() > 1 || taken.count() != 2 || taken[ToInt(entry)] || !mayShare)
            return {};
        // One side remains: a LEFT-RIGHT pipe entered through UP can be left through DOWN alone,
        // which makes a cross.
        closed |= taken;
    }
    std::vector<Side> ways;
    std::ranges::copy_if(ShuffledSides(), back_inserter(ways), [&](Side side) { return !closed[ToInt(side)]; });
    if (_random.Chance(STRAIGHT_CHANCE))
        std::ranges::stable_partition(ways, [&](Side side) { return side == Opposite(entry); });
    if ((_overlaps.crosses || _overlaps.doubleElbows) && _random.Chance(OVERLAP_CHANCE)) {
        // This later partition outranks the one above; being stable, it keeps the straight way
        // first among equals.
        std::ranges::stable_partition(ways, [&](Side side) {
            const std::optional<int> next = _grid.Neighbour(cell, side);
            return next && !_cells[*next].empty();
        });
    }
    return ways;
}

void PipeLayout::FillUpTo(int cells) {
    const auto detourAt = [this](int cell) {
        return std::ranges::any_of(ShuffledSides(), [&](Side along) {
            return Detour(cell, along, Turned(along, 1)) || Detour(cell, along, Turned(along, -1));
        });
    };
    const auto isUsed = [](const std::vector<Pipe>& pipes) { return !pipes.empty(); };
    // A detour fills two cells, so the count may end one above the target: 19 of 20 becomes 21.
    while (std::ranges::count_if(_cells, isUsed) < cells) {
        if (std::ranges::none_of(ShuffledCells(), detourAt))
            return;
    }
}

//   . .        ┌─┐
//   ─────  →  ─┘ └─
bool PipeLayout::Detour(int cell, Side along, Side outwards) {
    if (_cells[cell].size() != 1 || !_cells[cell].front().exits[ToInt(along)])
        return false;
    // An open side leads to a laid pipe, so this neighbour exists. Likewise besideNext exists
    // whenever besideCell does, as they lie along the same line.
    const int next = *_grid.Neighbour(cell, along);
    const std::optional<int> besideCell = _grid.Neighbour(cell, outwards);
    const std::optional<int> besideNext = _grid.Neighbour(next, outwards);
    if (_cells[next].size() != 1 || !besideCell || !_cells[*besideCell].empty() || !_cells[*besideNext].empty())
        return false;
    const int network = _cells[cell].front().network;
    // The empty cell beside proves that `outwards` was closed, so flipping both bits moves an exit
    // and keeps their number. With RIGHT along and UP outwards, a LEFT-RIGHT pair becomes LEFT-UP
    // and UP-RIGHT, joined above by DOWN-RIGHT and DOWN-LEFT.
    _cells[cell].front().exits ^= ExitsTo({along, outwards});
    _cells[next].front().exits ^= ExitsTo({Opposite(along), outwards});
    _cells[*besideCell].push_back({ExitsTo({Opposite(outwards), along}), network});
    _cells[*besideNext].push_back({ExitsTo({Opposite(outwards), Opposite(along)}), network});
    return true;
}

PlumberLevelData PipeLayout::SolvedBoard() const {
    PlumberLevelData board{.mapLength = _grid.width};
    // Going cell by cell leaves pipeList sorted by index, which HasPair and ScrambledStage rely
    // on.
    for (int cell = 0; cell < _grid.size(); ++cell) {
        for (const Pipe& pipe : _cells[cell]) {
            const PipeType type = IsTerminal(pipe.terminal) ? pipe.terminal : OrdinaryType(pipe.exits);
            board.pipeList.push_back({cell, type, pipe.color, RotationFor(type, pipe.exits)});
        }
    }
    return board;
}

PipeColor PipeLayout::NextColor() {
    return _colors[_colorsUsed++ % _colors.size()];
}

std::vector<int> PipeLayout::ShuffledCells() {
    std::vector<int> cells(_grid.size());
    std::iota(cells.begin(), cells.end(), 0);
    _random.Shuffle(cells);
    return cells;
}

std::array<Side, 4> PipeLayout::ShuffledSides() {
    std::array sides = SIDES;
    _random.Shuffle(sides);
    return sides;
}

} // namespace mirvel::stages

/*
 * Builds a painting path in two stages that share one depth-first step. Run first keeps the chain
 * of slides that covers the most distinct cells, then joins on routes to unpainted cells until
 * none is left or one is not reached. ForEachNewSlide extends the shared path, recurses through
 * its callback and undoes the slide; Begin resets that state and the slide budget before each
 * search.
 */
#include "games/escape_moonie/model/moonie/AutomaticFindPath.h"

#include <future>

namespace mirvel::moonie {
namespace {

// Far more than a hand-made lattice needs, and a fraction of a second.
constexpr int MAX_SLIDES_PER_SEARCH = 300000;
// Routes this long are not compared: the first one found stands.
constexpr size_t LONG_ROUTE_CELLS = 100;

bool Holds(const CellPath& path, IVec2 cell) {
    return std::ranges::find(path, cell) != path.end();
}

} // namespace

FoundPath AutomaticFindPath::Find(const MoonieLattice& lattice) {
    return AutomaticFindPath(lattice).Run();
}

Routine AutomaticFindPath::FindInBackground(MoonieLattice lattice, Callback<void(const FoundPath&)> onFound) {
    std::future<FoundPath> found = std::async(std::launch::async, &Find, std::move(lattice));
    // Polls once a frame, since get() would block the loop until the search ends.
    while (found.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    onFound(found.get());
}

AutomaticFindPath::AutomaticFindPath(const MoonieLattice& lattice) : _lattice(lattice), _floor(lattice.FloorCells()) {}

FoundPath AutomaticFindPath::Run() {
    Begin(_lattice.CellsOf(LatticeType::PLAYER_POS).at(0));
    StartFindPathHint();
    CellPath path = _best;

    CellPath unpainted = _floor;
    for (bool isFirstRoute = true;; isFirstRoute = false) {
        // _best is the hint in the first round and the latest route after that. A route contains
        // its target, so the list shrinks each time.
        std::erase_if(unpainted, [&](IVec2 cell) { return Holds(_best, cell); });
        if (unpainted.empty())
            return {path};
        const IVec2 target = isFirstRoute ? unpainted.front() : unpainted.back();
        Begin(path.back());
        FindPathPos(target);
        if (_best.empty())
            return {path, target};
        // The route begins where the path ends, so its first cell is left out.
        path.insert(path.end(), _best.begin() + 1, _best.end());
    }
}

void AutomaticFindPath::Begin(IVec2 from) {
    _slidesLeft = MAX_SLIDES_PER_SEARCH;
    _path = {from};
    _visits.assign(_lattice.cellCount(), 0);
    _visits[_lattice.IndexOf(from)] = 1;
    _distinct = 1;
    _best.clear();
    _bestDistinct = 0;
}

template <class Next>
bool AutomaticFindPath::ForEachNewSlide(Next next) {
    const size_t length = _path.size();
    const size_t distinct = _distinct;
    bool taken = false;
    for (const MoveDirection direction : DIRECTIONS) {
        const IVec2 step = StepOf(direction);
        for (IVec2 cell = _path.back() + step; _lattice.IsFloor(cell); cell += step) {
            _path.push_back(cell);
            // Counts, not flags: a path may cross a cell twice, and undoing one slide must keep
            // the earlier crossing.
            _distinct += _visits[_lattice.IndexOf(cell)]++ == 0;
        }
        // Requiring a new cell limits the depth of a chain to the number of floor cells.
        if (_distinct > distinct && _slidesLeft > 0) {
            --_slidesLeft;
            taken = true;
            next();
        }
        for (; _path.size() > length; _path.pop_back())
            --_visits[_lattice.IndexOf(_path.back())];
        _distinct = distinct;
    }
    return taken;
}

void AutomaticFindPath::StartFindPathHint() {
    if (_bestDistinct == _floor.size())
        return;
    // A spent budget also reads as a dead end, so the path being tried is still compared.
    const bool isDeadEnd = !ForEachNewSlide([this] { StartFindPathHint(); });
    if (isDeadEnd && _distinct > _bestDistinct) {
        _best = _path;
        _bestDistinct = _distinct;
    }
}

void AutomaticFindPath::FindPathPos(IVec2 targetPos) {
    // Further slides only add cells, so a partial path that is already too long is dropped here.
    if (!IsWorthKeeping(_path.size()))
        return;
    if (_visits[_lattice.IndexOf(targetPos)] > 0)
        _best = _path;
    else
        ForEachNewSlide([&] { FindPathPos(targetPos); });
}

bool AutomaticFindPath::IsWorthKeeping(size_t routeCells) const {
    // A best of 40 cells yields to 39 or fewer, and one of 150 only to 99 or fewer.
    return _best.empty() || routeCells < std::min(_best.size(), LONG_ROUTE_CELLS);
}

} // namespace mirvel::moonie

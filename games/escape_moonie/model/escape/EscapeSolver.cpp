/*
 * Searches breadth first for a way out with the fewest moves. TryMove splits the newest layer of
 * boards among worker threads; they report the boards their moves lead to, and the last to report
 * merges all reports into _visited. CheckThread, polled by a timer, joins the workers and starts
 * the next layer or ends the search. _visited and _origins share their numbering: entry n of
 * _origins holds the parent board and the move by which board n was first reached, so a solution
 * is read backwards through it.
 */
#include "games/escape_moonie/model/escape/EscapeSolver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/BackgroundWork.h"
#include "ui/toolkit/motion/UITimers.h"

namespace mirvel::escape {
namespace {

constexpr float POLL_SECONDS = 0.001f;
constexpr int POLL_ENDLESSLY = 0;
constexpr int START_STATE = 0;
constexpr size_t PREFETCH_AHEAD = 16;

EscapeDirection DirectionOf(MoveDirection axis, bool forward) {
    if (axis == MoveDirection::Horizontal)
        return forward ? EscapeDirection::Right : EscapeDirection::Left;
    return forward ? EscapeDirection::Down : EscapeDirection::Up;
}

// A move that undoes the last one leads to a known board. So does an earlier block's move that did not have to wait
// for the last one: the same two moves have already been tried the other way round. Most moves are of this kind.
bool LeadsToKnownBoard(const CellMove& last, const CellMove& move) {
    // Say block 4 moved last. Its move back is dropped, and one further the same way is kept. A
    // move of block 2 is dropped unless it enters the cell that block 4 vacated; a move of block 7
    // is kept.
    return move.block == last.block ? move.forward != last.forward
                                    : move.block < last.block && move.target != last.vacated;
}

} // namespace

EscapeSolver::EscapeSolver(MapInfo mapInfo, EscapeMap map)
    : _map(std::move(map)), _mapInfo(std::move(mapInfo)), _space(_map), _visited(_space.words()) {}

void EscapeSolver::TrySolve(Callback<void(EscapeSolver&)> onSolveComplete) {
    _onSolveComplete = std::move(onSolveComplete);
    if (EscapeTool::CanEscape(_mapInfo, _map.RedBlock().idx, _map)) {
        _canEscape = true;
        return Log::Warning("@EscaperSolver->TrySolve it already can escape!");
    }
    _startTime = std::chrono::steady_clock::now();
    _searching = true;
    _visited.Add(_space.Pack(_mapInfo));
    _origins.emplace_back();
    TryMove();
    UITimers::inst().Add(POLL_SECONDS, POLL_ENDLESSLY, {this, &EscapeSolver::CheckThread});
}

void EscapeSolver::Finish() {
    // Runs the search to its end without the timer: joining completes the layer, and CheckThread
    // then starts the next one or stops.
    while (_searching) {
        DestroyThread();
        CheckThread();
    }
}

void EscapeSolver::Dispose() {
    if (std::exchange(_searching, false))
        UITimers::inst().Remove({this, &EscapeSolver::CheckThread});
    // All workers are told to stop before the first is joined, so they wind down together. The
    // join has to precede the clearing, since they read _visited and _origins. The solutions stay,
    // so GetSolveStep still works afterwards.
    for (std::jthread& worker : _threads)
        worker.request_stop();
    DestroyThread();
    _visited = StateSet();
    _origins = std::vector<Origin>();
    _reports = {};
}

std::vector<EscapeSolver::EscapeThreadParam> EscapeSolver::SplitLayer(int begin, int end) {
    // Rounded up, so there are at most MAX_CORE ranges. If that were 4, ten boards would give
    // batches of 3, 3, 3 and 1, and five boards 2, 2 and 1.
    const int batch = (end - begin + MAX_CORE - 1) / MAX_CORE;
    std::vector<EscapeThreadParam> params;
    for (int first = begin; first < end; first += batch)
        params.push_back({static_cast<int>(params.size()), first, std::min(first + batch, end)});
    return params;
}

void EscapeSolver::TryMove() {
    if (++_tryCnt >= MAX_TRY_CNT)
        return StopCheck();
    const std::vector<EscapeThreadParam> params = SplitLayer(_frontierBegin, _visited.size());
    // The merge appends behind this point, so the next layer begins here. The counts are set
    // before a worker exists, because the first may finish while others are still being started.
    _frontierBegin = _visited.size();
    _threadCnt = params.size();
    _completeCnt = 0;
    for (const EscapeThreadParam& param : params)
        CreateThread(param);
}

void EscapeSolver::CreateThread(const EscapeThreadParam& param) {
    _threads.emplace_back([this, param, work = std::make_unique<BackgroundWork>()](std::stop_token stop) mutable {
        RunThread(stop, param);
        work.reset();
    });
}

void EscapeSolver::RunThread(const std::stop_token& stop, const EscapeThreadParam& param) {
    StateSpace space = _space;
    EscapeThreadCallBack report = std::move(_reports[param.index]); // Empty, with the last layer's memory.
    // _visited and _origins are read without the lock: they change only in the merge, which waits
    // until the layer's workers have all reported. A stopped worker does not report, so no merge
    // follows.
    for (int number = param.begin; number < param.end; ++number) {
        if (stop.stop_requested())
            return;
        const CellMove last = _origins[number].move;
        space.ForEachMove(_visited[number], [&](CellMove move, State next) {
            // The start has no last move to compare with, and a winning move is kept whatever came
            // before it.
            if (number != START_STATE && !move.wins && LeadsToKnownBoard(last, move))
                return;
            for (const uint64_t word : next)
                report.states.push_back(word);
            report.origins.push_back({number, move});
        });
    }
    OnTheadComplete(param.index, std::move(report));
}

// Merging in the workers' order, whichever finished first, makes every search repeatable.
void EscapeSolver::OnTheadComplete(int index, EscapeThreadCallBack report) {
    const std::scoped_lock lock(_lock);
    _reports[index] = std::move(report);
    if (++_completeCnt < _threadCnt)
        return;
    for (EscapeThreadCallBack& each : _reports) {
        Merge(each);
        each.states.clear();
        each.origins.clear();
    }
}

void EscapeSolver::Merge(const EscapeThreadCallBack& report) {
    const size_t words = _space.words();
    const auto stateAt = [&](size_t index) { return State(report.states).subspan(index * words, words); };
    for (size_t index = 0; index < report.origins.size(); ++index) {
        if (index + PREFETCH_AHEAD < report.origins.size())
            _visited.Prefetch(stateAt(index + PREFETCH_AHEAD));
        const Origin& origin = report.origins[index];
        if (origin.move.wins)
            _lstSolveKey.push_back(KeyOf(origin));
        // An origin is stored only for a new board, or the two numberings would drift apart. Of
        // several ways to a board the first stays.
        if (_visited.Add(stateAt(index)))
            _origins.push_back(origin);
    }
}

EscapeSolver::SolveKey EscapeSolver::KeyOf(Origin last) const {
    SolveKey key{last.move};
    for (int state = last.parent; state != START_STATE; state = _origins[state].parent)
        key.push_back(_origins[state].move);
    std::ranges::reverse(key);
    return key;
}

void EscapeSolver::CheckThread() {
    {
        // A frame does not wait for a merge.
        const std::unique_lock lock(_lock, std::try_to_lock);
        if (!lock || _completeCnt < _threadCnt)
            return;
    }
    DestroyThread();
    _canEscape = !_lstSolveKey.empty();
    // When the merge has added no board, nothing is left to try and the search ends without a
    // solution.
    if (_canEscape || _frontierBegin == _visited.size())
        StopCheck();
    else
        TryMove();
}

// The callback comes last, because it may dispose the solver.
void EscapeSolver::StopCheck() {
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - _startTime;
    Log::Info("@EscapeSolver solve use {}", elapsed.count());
    _searching = false;
    UITimers::inst().Remove({this, &EscapeSolver::CheckThread});
    _onSolveComplete(*this);
}

// Never under the lock, which a worker needs for its report.
void EscapeSolver::DestroyThread() {
    for (std::jthread& worker : _threads)
        worker.join();
    _threads.clear();
}

std::vector<SolveStep> EscapeSolver::GetSolveStep() const {
    std::vector<SolveStep> shortest;
    // The keys all come from the layer in which the search ended, so they have equally many moves
    // but may join into fewer or more steps. On a tie the earlier one stays.
    for (const SolveKey& key : _lstSolveKey) {
        std::vector<SolveStep> steps = GetShortStep(key);
        if (shortest.empty() || steps.size() < shortest.size())
            shortest = std::move(steps);
    }
    return shortest;
}

std::vector<SolveStep> EscapeSolver::GetShortStep(const SolveKey& solveKey) const {
    std::vector<SolveStep> steps;
    for (const CellMove& move : solveKey) {
        const EscapeCell& block = _map.cellData[move.block];
        const EscapeDirection direction = DirectionOf(block.direction, move.forward);
        // Consecutive moves of one block in one direction become one step: block 3 right, right,
        // then block 5 down gives 3 by two cells and 5 by one.
        if (steps.empty() || steps.back().escaperIndex != block.idx || steps.back().direction != direction)
            steps.push_back({block.idx, 0, direction});
        ++steps.back().moveStepCnt;
    }
    return steps;
}

} // namespace mirvel::escape

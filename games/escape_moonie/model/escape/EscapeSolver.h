#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Callback.h"
#include "games/escape_moonie/model/escape/EscapeTool.h"
#include "games/escape_moonie/model/escape/StateSpace.h"

namespace mirvel::escape {

struct SolveStep {
    int escaperIndex = 0;
    int moveStepCnt = 0; // Cells.
    EscapeDirection direction = EscapeDirection::None;

    // Negative for up and left.
    int SignedCells() const { return EscapeTool::IsForward(direction) ? moveStepCnt : -moveStepCnt; }
    bool operator==(const SolveStep&) const = default;
};

// Finds the shortest way to clear the red block's run: breadth first over single-cell moves, one layer at a time.
// Up to four workers share a layer, the last of them to report merges it, and the main thread polls for that.
//
// States are numbered as they are found, so a layer is a range of numbers and a path is a chain of parents.
// Workers only read the visited set, and it changes only once all of them have reported.
// The solver has its own copy of the board and owns its workers. It serves one request.
class EscapeSolver : public Owner {
public:
    static constexpr int MAX_TRY_CNT = 50; // This layer is never searched.
    static constexpr int MAX_CORE = 4;

    using SolveKey = std::vector<CellMove>;

    EscapeSolver(MapInfo mapInfo, EscapeMap map);
    ~EscapeSolver() override { Dispose(); }

    // Calls back once, on the main thread; but never for a board that is already open.
    void TrySolve(Callback<void(EscapeSolver&)> onSolveComplete = {});
    // For programs without frames: blocks until the search that TrySolve began has ended.
    void Finish();
    // Ends a search without calling back, and frees its memory. The result stays.
    void Dispose();

    bool isSearching() const { return _searching; }
    bool canEscape() const { return _canEscape; }
    int stateCount() const { return _visited.size(); }
    // Of the solutions found, which are equally long in cells, the one with the fewest steps.
    std::vector<SolveStep> GetSolveStep() const;
    std::vector<SolveStep> GetShortStep(const SolveKey& solveKey) const;

    // A worker's batch: the states from `begin` up to `end`.
    struct EscapeThreadParam {
        int index = 0;
        int begin = 0;
        int end = 0;
    };
    static std::vector<EscapeThreadParam> SplitLayer(int begin, int end);

private:
    struct Origin {
        int parent = 0;
        CellMove move;
    };

    // A worker's report: the states it reached, end to end, and how it came to each.
    struct EscapeThreadCallBack {
        std::vector<uint64_t> states;
        std::vector<Origin> origins;
    };

    void TryMove();
    void CreateThread(const EscapeThreadParam& param);
    void RunThread(const std::stop_token& stop, const EscapeThreadParam& param);
    void OnTheadComplete(int index, EscapeThreadCallBack report);
    void Merge(const EscapeThreadCallBack& report);
    SolveKey KeyOf(Origin last) const;
    void CheckThread();
    void StopCheck();
    void DestroyThread();

    const EscapeMap _map;
    const MapInfo _mapInfo;
    const StateSpace _space;
    Callback<void(EscapeSolver&)> _onSolveComplete;
    std::chrono::steady_clock::time_point _startTime;
    bool _searching = false;
    bool _canEscape = false;
    int _tryCnt = 0;
    int _frontierBegin = 0;
    std::vector<std::jthread> _threads;

    std::mutex _lock; // Guards the rest while workers run.
    size_t _threadCnt = 0;
    size_t _completeCnt = 0;
    std::array<EscapeThreadCallBack, MAX_CORE> _reports;
    StateSet _visited;
    std::vector<Origin> _origins; // Of each visited state.
    std::vector<SolveKey> _lstSolveKey;
};

} // namespace mirvel::escape

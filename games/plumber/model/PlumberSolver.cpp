/*
 * Searches depth first for the water's way from each start to the ends. RefreshMap dries the
 * board, then DFS steps out of a cell and EnterCell steps into the next, calling each other until
 * a mouth is closed or an end is reached. ReachEnd then reports the route at once or parks it in
 * _waitingPath until a later start changes the feeder's colour. The search shares _answerPath as
 * its stack, so whatever pushes a node must pop it again before returning.
 */
#include "games/plumber/model/PlumberSolver.h"

#include "framework/messaging/Message.h"

namespace mirvel::plumber {
namespace {

// Ends the search in a loop of pipes, yet lets a route use both pipes of one cell.
constexpr int MAX_ENTRIES_PER_CELL = 3;

} // namespace

PlumberSolver& PlumberSolver::inst() {
    static PlumberSolver solver;
    return solver;
}

void PlumberSolver::Init() {
    if (!std::exchange(_isInited, true))
        Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &PlumberSolver::RefreshMap});
}

void PlumberSolver::BindMap(const PipeBoard& board) {
    // Cells added to or removed from the source board later stay unknown here until it is bound
    // again, while turns show at once because the pipes are shared.
    _board = board;
}

void PlumberSolver::ClearMap() {
    _board.reset();
    ClearWaitingPath();
    _answerPath.clear();
    _feeder.clear();
}

void PlumberSolver::RefreshMap() {
    if (!_board)
        return;
    // The listeners must go before the pipes are dried, so that no colour change from drying
    // reaches OnPipeColorChange.
    ClearWaitingPath();
    _feeder.clear();
    for (const PipePtr& pipe : _board->normalPipe)
        pipe->ClearColor();

    for (const auto& [index, start] : _board->starts) {
        // Each start gets a fresh allowance of entries, or the water of an earlier start would
        // block a later one.
        _pathTag.clear();
        _answerPath.clear();
        for (const PlumberDirection side : DIRECTIONS) {
            if (start->IsExitOpen(side))
                DFS(side, index, start->pipeColor(), start);
        }
    }
    onPassOver.Emit();
}

bool PlumberSolver::IsEndFed(int index) const {
    const auto feeder = _feeder.find(index);
    return feeder != _feeder.end() && feeder->second->pipeColor() == _board->GetPipeModel(index)->front()->pipeColor();
}

void PlumberSolver::DFS(PlumberDirection exitNum, int currentPos, PipeColor startColor, const PipePtr& currentPipe) {
    ++_pathTag[currentPos];
    _answerPath.push_back({currentPos, currentPipe->rotation()});
    const std::optional<int> next = _board->Neighbour(currentPos, exitNum);
    // Water that leaves through one side enters the neighbour through the opposite one.
    if (next && _pathTag[*next] < MAX_ENTRIES_PER_CELL)
        EnterCell(*next, Turned(exitNum, HALF_TURN), startColor, currentPipe);
    _answerPath.pop_back();
}

void PlumberSolver::EnterCell(int index, PlumberDirection entry, PipeColor startColor, const PipePtr& feeder) {
    const PipeList* cell = _board->GetPipeModel(index);
    if (!cell)
        return;
    for (const PipePtr& pipe : *cell) {
        if (pipe->pipeType() == PipeType::START)
            return;
        if (!pipe->IsExitOpen(entry))
            continue;
        if (pipe->pipeType() == PipeType::END) {
            ReachEnd(index, *pipe, feeder);
            continue;
        }
        // The colour is added before the search goes on, because ReachEnd compares the feeder's
        // colour with the end's. This may also complete a parked route of an earlier start.
        pipe->AddColor(startColor);
        for (const PlumberDirection side : pipe->GetOtherExits(entry))
            DFS(side, index, startColor, pipe);
    }
}

void PlumberSolver::ReachEnd(int index, const PipeModel& end, const PipePtr& feeder) {
    _feeder[index] = feeder;
    _answerPath.push_back({index, end.rotation()});
    // Take an end that wants a blend of two starts. The first start finds the feeder in a plain
    // colour, so its route waits. The second start's AddColor completes the blend and releases
    // that route, then its own search arrives here with equal colours: two answers in all.
    if (feeder->pipeColor() == end.pipeColor())
        FindOneAnswerPath(_answerPath);
    else if (IsBlendColor(end.pipeColor()))
        FindOneAccessPath(end.pipeColor(), feeder);
    _answerPath.pop_back();
}

void PlumberSolver::FindOneAnswerPath(Route route) {
    Message::Send(MsgType::FIND_ONE_ANSWER_PATH, route);
}

void PlumberSolver::FindOneAccessPath(PipeColor targetColor, const PipePtr& listenPipe) {
    AddWaitPath(targetColor, listenPipe);
    Message::Send(MsgType::FIND_ONE_ACCESS_PATH, Route(_answerPath));
}

void PlumberSolver::AddWaitPath(PipeColor targetColor, const PipePtr& lastNormalPipe) {
    // The nodes are copied, since the search goes on changing _answerPath.
    _waitingPath.push_back({{_answerPath}, targetColor, lastNormalPipe});
    lastNormalPipe->AddListener(PlumberEvent::PIPE_COLOR_CHANGE, {this, &PlumberSolver::OnPipeColorChange});
    _caller.push_back(lastNormalPipe);
}

void PlumberSolver::OnPipeColorChange(const Payload& pipe) {
    const PipeModel* changed = std::any_cast<PipeModel*>(pipe);
    const auto isComplete = [changed](const WaitingPath& waiting) {
        return waiting.feeder.get() == changed && waiting.color == changed->pipeColor();
    };
    for (const WaitingPath& waiting : _waitingPath) {
        if (isComplete(waiting))
            FindOneAnswerPath(waiting.path.nodes);
    }
    // Erased only after the reports, because each report is a view of the nodes stored here.
    std::erase_if(_waitingPath, isComplete);
}

void PlumberSolver::ClearWaitingPath() {
    for (const PipePtr& pipe : _caller)
        pipe->RemoveListener(PlumberEvent::PIPE_COLOR_CHANGE, {this, &PlumberSolver::OnPipeColorChange});
    _caller.clear();
    _waitingPath.clear();
}

} // namespace mirvel::plumber

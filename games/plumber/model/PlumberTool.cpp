/*
 * Applies taps, resets and hints to the pipes and decides when the board is solved. A turn can ask
 * for a flow pass, during which OnMapRefresh zeroes the count, OnFindAnswerPath raises it for each
 * reported route, and JudgeWin weighs the result once the solver is done. While _isTurningMany is
 * set, passes still run and count, but JudgeWin stays silent.
 */
#include "games/plumber/model/PlumberTool.h"

#include "framework/messaging/Message.h"
#include "games/plumber/model/PlumberSolver.h"

namespace mirvel::plumber {

PlumberTool& PlumberTool::inst() {
    static PlumberTool tool;
    return tool;
}

void PlumberTool::Init() {
    if (std::exchange(_isInited, true))
        return;
    Message::AddListener(MsgType::FIND_ONE_ANSWER_PATH, {this, &PlumberTool::OnFindAnswerPath});
    Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &PlumberTool::OnMapRefresh});
    PlumberSolver::inst().onPassOver.Add({this, &PlumberTool::JudgeWin});
    PlumberSolver::inst().Init();
}

void PlumberTool::RotatePipeModel(int index, bool isClickRotate) {
    const PipeList* cell = _plumberModel.GetPipeModel(index);
    if (!cell || IsTerminal(cell->front()->pipeType()))
        return;
    // Only the last pipe asks for a flow pass, so that the pass sees the whole cell turned.
    for (const PipePtr& pipe : *cell)
        pipe->RotatePipe(QUARTER_TURN, pipe == cell->back());
    // Compared in degrees, so a straight pipe that merely looks the same after a half turn has not
    // come full circle.
    if (isClickRotate && cell->front()->rotation() == cell->front()->defaultRotation())
        Message::Send(MsgType::ROTATE_ONE_CIRCLE);
}

void PlumberTool::ResetPipeRotation() {
    _isTurningMany = true;
    for (const PipePtr& pipe : _plumberModel.normalPipe)
        pipe->ResetRotation();
    _isTurningMany = false;
}

bool PlumberTool::TrySetAnswer() {
    const PlumberAnswerPath* path = GetAnswerPathByDicPos();
    if (!path)
        return false;
    _isTurningMany = true;
    for (const PlumberAnswerNodeData& node : path->nodes)
        TurnIntoPlace(node);
    _isTurningMany = false;
    // The passes during the turning were not judged, so the final position is judged here, from
    // the counts and colours of the latest pass.
    JudgeWin();
    return true;
}

const PlumberAnswerPath* PlumberTool::GetAnswerPathByDicPos() const {
    for (const PlumberAnswerPath& path : _plumberModel.answerPathList) {
        // The pointer leads into answerPathList and holds only until that list changes.
        if (std::ranges::any_of(path.nodes, [this](const PlumberAnswerNodeData& node) { return IsMisplaced(node); }))
            return &path;
    }
    return nullptr;
}

bool PlumberTool::IsMisplaced(const PlumberAnswerNodeData& node) const {
    const PipeList* cell = _plumberModel.GetPipeModel(node.position);
    if (!cell || IsTerminal(cell->front()->pipeType()))
        return false;
    const int period = GetCoincideRotation(cell->front()->pipeType(), static_cast<int>(cell->size()));
    // A straight pipe at 270 with a node at 90 gives 180 % 180 = 0 and is in place; a single elbow
    // at 0 with a node at 90 gives -90 % 360, not zero, and is misplaced. A node may hold the
    // rotation of either pipe in a cell, yet comparing the front one is enough, since the two lie
    // exactly one period apart.
    return (cell->front()->rotation() - node.rotation) % period != 0;
}

int PlumberTool::GetCoincideRotation(PipeType pipeType, int pipeCount) {
    if (pipeType == PipeType::STRAIGHT)
        return pipeCount == 2 ? QUARTER_TURN : HALF_TURN;
    return pipeType == PipeType::KNEED && pipeCount == 2 ? HALF_TURN : FULL_TURN;
}

void PlumberTool::OnMapRefresh() {
    _plumberModel.findedAnswer = 0;
}

void PlumberTool::OnFindAnswerPath() {
    ++_plumberModel.findedAnswer;
}

void PlumberTool::JudgeWin() {
    if (!_isTurningMany && IsSolved())
        _plumberModel.SendEvent(PlumberEvent::ACCESS_ALL_ANSWER);
}

// Pipe mouths that stay open do not matter.
bool PlumberTool::IsSolved() const {
    const auto isDry = [](const PipePtr& pipe) { return pipe->pipeColor() == PipeColor::WHITE; };
    const auto isUnfedEnd = [](const CellMap::Entry& cell) {
        return cell.second.front()->pipeType() == PipeType::END && !PlumberSolver::inst().IsEndFed(cell.first);
    };
    // More routes than needed may be found where pipes branch, hence the comparison by at least.
    // Even then each ordinary pipe must carry water and each end its own colour.
    return _plumberModel.findedAnswer >= _plumberModel.answerCnt &&
           std::ranges::none_of(_plumberModel.normalPipe, isDry) &&
           std::ranges::none_of(_plumberModel.pipes, isUnfedEnd);
}

// A route finishes in an end, whose turn asks for the flow pass that two-pipe cells leave out.
void PlumberTool::TurnIntoPlace(const PlumberAnswerNodeData& node) {
    const PipeList* cell = _plumberModel.GetPipeModel(node.position);
    if (!cell)
        return;
    // A cross falls through both branches, because it connects the same way after any quarter
    // turn.
    if (cell->size() == 1) {
        cell->front()->SetRotation(node.rotation);
    } else if (cell->front()->pipeType() == PipeType::KNEED) {
        // With the front elbow at 0 and the node at 270, the turn is 270 % 180 = 90. The front
        // goes to 90 and its partner from 180 to 270, which is the rotation the node asks for.
        const int turn = ClockwiseTurn(cell->front()->rotation(), node.rotation) % HALF_TURN;
        for (const PipePtr& pipe : *cell)
            pipe->RotatePipe(turn, false);
    }
}

} // namespace mirvel::plumber

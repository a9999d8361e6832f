/*
 * Turns, swaps and shuffles the pipes of the edited board and compares it with the stored answer.
 * Moves that go through TurnForGood also change the starting positions, while SetAnswer turns the
 * pipes without touching them. Both shuffles share ShuffleBy and differ only in the turn they
 * draw.
 */
#include "games/plumber/model/editor/PlumberEditorTool.h"

#include "engine/core/Random.h"
#include "framework/editing/EditorFiles.h"
#include "games/plumber/model/BoardFigures.h"
#include "games/plumber/model/PlumberModel.h"

namespace mirvel::plumber {
namespace {

// The draws are truncated to quarter turns, so the highest turn is a little rarer than the others.
constexpr float SHUFFLE_DRAW_LIMIT = 3.9f;
// Drawn from 1.0 upwards: values below 2.0 truncate to 1 and turn clockwise, the rest truncate to
// 2 and turn the other way.
constexpr float SHUFFLE_SP_DRAW_LIMIT = 2.9f;

void TurnForGood(PipeModel& pipe, int degrees) {
    pipe.RotatePipe(degrees);
    // Comes after the turn, because it takes the rotation reached as the new starting position.
    pipe.SetDefaultRotation();
}

void TurnOntoNode(const PipeList& cell, int rotation) {
    int turn = ClockwiseTurn(cell.front()->rotation(), rotation);
    // A cross fits at any quarter turn. A pair of elbows half a turn away from the node already
    // has its second pipe there: with the front at 0 and the node at 180, nothing moves. So a
    // second route through the cell does not undo the first.
    if (cell.size() == 2 && (cell.front()->pipeType() == PipeType::STRAIGHT || turn == HALF_TURN))
        turn = 0;
    for (const PipePtr& pipe : cell)
        pipe->RotatePipe(turn);
}

} // namespace

PlumberEditorTool& PlumberEditorTool::inst() {
    static PlumberEditorTool tool;
    return tool;
}

void PlumberEditorTool::RotatePipe(int index) {
    if (const PipeList* cell = _editorModel.GetPipeModel(index)) {
        for (const PipePtr& pipe : *cell)
            TurnForGood(*pipe, QUARTER_TURN);
    }
}

void PlumberEditorTool::SwapPipeModelIndex(int index1, int index2) {
    for (auto& [index, cell] : _editorModel.pipes) {
        if (index != index1 && index != index2)
            continue;
        // Each entry is visited once and its key rewritten in place, so none is swapped back. If
        // one of the cells is empty, the other simply moves there.
        index = index == index1 ? index2 : index1;
        for (const PipePtr& pipe : cell)
            pipe->indexInMap = index;
    }
}

void PlumberEditorTool::Shuffle() {
    ShuffleBy([] { return static_cast<int>(Random::inst().Range(0.0f, SHUFFLE_DRAW_LIMIT)) * QUARTER_TURN; });
}

void PlumberEditorTool::ShuffleSP() {
    ShuffleBy([] {
        const bool isClockwise = static_cast<int>(Random::inst().Range(1.0f, SHUFFLE_SP_DRAW_LIMIT)) == 1;
        return isClockwise ? QUARTER_TURN : FULL_TURN - QUARTER_TURN;
    });
}

// The two pipes of a cell follow each other in the list and turn alike.
void PlumberEditorTool::ShuffleBy(const std::function<int()>& drawTurn) {
    std::optional<int> previousCell;
    int turn = 0;
    for (const PipePtr& pipe : _editorModel.normalPipe) {
        // Pipes in cells 4, 4 and 7 give a draw, a reuse and a draw. The first pipe always draws,
        // as an empty optional differs from any index.
        if (std::exchange(previousCell, pipe->indexInMap) != pipe->indexInMap)
            turn = drawTurn();
        TurnForGood(*pipe, turn);
    }
}

void PlumberEditorTool::SetAnswer() {
    for (const PlumberAnswerPath& path : PlumberModel::inst().answerPathList) {
        for (const PlumberAnswerNodeData& node : path.nodes) {
            if (const PipeList* cell = _editorModel.GetPipeModel(node.position))
                TurnOntoNode(*cell, node.rotation);
        }
    }
}

int PlumberEditorTool::AnswerStep() {
    const std::vector<PlumberAnswerPath>& answer = PlumberModel::inst().answerPathList;
    // Without an answer, steps keeps its earlier count.
    if (answer.empty())
        return NO_ANSWER;
    _editorModel.steps = CountAnswerTaps(_editorModel, answer);
    return _editorModel.steps;
}

Result<> PlumberEditorTool::CreateAnswerStepData(std::string_view stepData) const {
    // The name is the same for all stages, unlike those of the board and answer files.
    return EditorFiles::Write("stepData.txt", stepData);
}

} // namespace mirvel::plumber

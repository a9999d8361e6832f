/*
 * Keeps the designer's board in step with its count of ends, tests it with the solver and turns it
 * into stage files. TestResult hands the solver a copy of the board; the routes found come back
 * through OnAnswerPathFind and pile up in answerPathList. CreateAnswerData saves that list, so a
 * test has to run before it.
 */
#include "games/plumber/model/editor/PlumberEditorModel.h"

#include "framework/editing/EditorFiles.h"
#include "framework/messaging/Message.h"
#include "games/plumber/model/PlumberSolver.h"
#include "games/plumber/model/editor/PlumberSaveTool.h"

namespace mirvel::plumber {

PlumberEditorModel& PlumberEditorModel::inst() {
    static PlumberEditorModel model;
    return model;
}

PlumberEditorModel::PlumberEditorModel() {
    Message::AddListener(MsgType::FIND_ONE_ANSWER_PATH, {this, &PlumberEditorModel::OnAnswerPathFind});
}

void PlumberEditorModel::OnAnswerPathFind(const Payload& route) {
    // The route is a view that ends with the call, so its nodes are copied. Passes add up: two
    // passes that find two routes each leave four entries.
    const auto nodes = std::any_cast<Route>(route);
    answerPathList.push_back({{nodes.begin(), nodes.end()}});
}

void PlumberEditorModel::BindMap(const PipeBoard& board, int boardEndNum) {
    // Replaces just the board part; the brush, the stage numbers and the collected routes stay.
    PipeBoard::operator=(board);
    endNum = boardEndNum;
}

void PlumberEditorModel::AddPipe(const PipePtr& pipe, int index) {
    // Insert is given nothing but the pipe, so the pipe must know its cell first.
    pipe->indexInMap = index;
    Insert(pipe);
    endNum += pipe->pipeType() == PipeType::END;
}

void PlumberEditorModel::RemovePipe(int index) {
    // The kind is read before Erase, while the cell still has its pipes.
    endNum -= GetPipeType(index) == PipeType::END;
    Erase(index);
}

void PlumberEditorModel::ClearMapInfo() {
    Clear();
    endNum = 0;
}

PipePtr PlumberEditorModel::GetNormalPipe(int index) const {
    const auto pipe = std::ranges::find(normalPipe, index, &PipeModel::indexInMap);
    return pipe == normalPipe.end() ? nullptr : *pipe;
}

std::string PlumberEditorModel::TestResult() {
    if (starts.empty())
        return "未设置任何起点";
    if (normalPipe.empty())
        return "未添加任何普通水管";
    PlumberSolver& solver = PlumberSolver::inst();
    // Both checks above return before this, so a refused board leaves the solver bound to the
    // previous one.
    solver.ClearMap();
    solver.BindMap(*this);
    solver.RefreshMap();
    return "地图信息已提交缓存";
}

std::string PlumberEditorModel::UpdateMapAndTest(StartMap newStarts, CellMap newPipes) {
    starts = std::move(newStarts);
    pipes = std::move(newPipes);
    return TestResult();
}

std::string PlumberEditorModel::SelectPipe(PipeType type, int count) {
    selectedPipe = type;
    num = count;
    return fmt::format("当前水管:{}颜色:{}个数:{}", type, color, count);
}

void PlumberEditorModel::ClearSelectedPipeColor(PipeType type) {
    // Call this before SelectPipe, which overwrites selectedPipe; afterwards the kinds would match
    // and the colour would stay.
    if (selectedPipe != type)
        color = PipeColor::WHITE;
}

void PlumberEditorModel::StepColor(PipeColor& chosen, int step) {
    // Stops at either limit instead of wrapping round: a step down from RED stays at RED.
    chosen = static_cast<PipeColor>(std::clamp(ToInt(chosen) + step, ToInt(PipeColor::RED), PlumberDefine::COLOR_NUM));
}

Result<> PlumberEditorModel::CreateLevelData() const {
    PlumberLevelData data{modeNum, levelNum, mapLength};
    for (const auto& [index, cell] : pipes) {
        // The pipes are written in their order within the cell, since the first entry decides the
        // cell's kind.
        for (const PipePtr& pipe : cell) {
            // A test leaves water in the pipes, but a stage starts dry.
            const PipeColor stored = IsTerminal(pipe->pipeType()) ? pipe->pipeColor() : PipeColor::WHITE;
            data.pipeList.push_back({index, pipe->pipeType(), stored, pipe->rotation()});
        }
    }
    return PlumberSaveTool::SaveLevelData(data);
}

std::string PlumberEditorModel::CreateAnswerData() const {
    // Three starts and two ends need three routes; with one collected, two are reported missing.
    // Surplus routes are accepted and saved.
    const int needed = std::max(static_cast<int>(starts.size()), endNum);
    if (const int missing = needed - static_cast<int>(answerPathList.size()); missing > 0)
        return fmt::format("答案设置不正确，缺少{}条路线", missing);
    return EditorFiles::Outcome(PlumberSaveTool::SaveAnswerData({modeNum, levelNum, answerPathList}));
}

} // namespace mirvel::plumber

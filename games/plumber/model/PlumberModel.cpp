/*
 * Holds a stage's board and answer and passes the board on to the solver or the editor. InitMap
 * replaces the board and has to run before BindEditorMap, which hands over whatever is held at
 * that moment.
 */
#include "games/plumber/model/PlumberModel.h"

#include "games/plumber/model/PlumberSolver.h"
#include "games/plumber/model/editor/PlumberEditorModel.h"

namespace mirvel::plumber {

PlumberModel& PlumberModel::inst() {
    static PlumberModel model;
    return model;
}

void PlumberModel::InitMap(const PlumberLevelData& levelData) {
    ClearInfo();
    // Each new pipe asks for a flow pass, which must not run on the old board.
    PlumberSolver::inst().ClearMap();

    mode = levelData.mode;
    level = levelData.level;
    mapLength = levelData.mapLength;
    for (const PipeData& pipe : levelData.pipeList) {
        Insert(std::make_shared<PipeModel>(pipe.pipetype, pipe.index, pipe.defaultRotation, pipe.pipecolor));
        // A mixed colour takes two waters to make, so such an end counts twice.
        if (pipe.pipetype == PipeType::END)
            endNum += IsBlendColor(pipe.pipecolor) ? 2 : 1;
    }
    PlumberSolver::inst().BindMap(*this);
    // The larger side decides: one RED and one PURPLE end make 3, even with two starts, while a
    // single RED end with two starts gives 2.
    answerCnt = std::max(endNum, static_cast<int>(starts.size()));
}

void PlumberModel::InitAnswer(const std::optional<PlumberAnswerData>& answerData) {
    // Without data the path list becomes empty, so no earlier answer remains.
    answerPathList = answerData.value_or(PlumberAnswerData{}).pathList;
}

void PlumberModel::ClearInfo() {
    Clear();
    endNum = 0;
    findedAnswer = 0;
}

void PlumberModel::BindEditorMap() const {
    PlumberEditorModel::inst().BindMap(*this, endNum);
}

bool PlumberModel::HasBlendColor() const {
    return std::ranges::any_of(pipes, [](const CellMap::Entry& cell) {
        const PipeModel& pipe = *cell.second.front();
        return IsTerminal(pipe.pipeType()) && IsBlendColor(pipe.pipeColor());
    });
}

} // namespace mirvel::plumber

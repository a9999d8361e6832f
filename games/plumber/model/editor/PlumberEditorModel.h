#pragma once

#include "engine/core/Result.h"
#include "games/plumber/model/PipeBoard.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// The board being edited, the brush, and the answer routes that the solver has reported since ClearAnswer.
// Only the editor may ask for it: from then on it collects every route of every flow pass.
// The texts it returns are for the designer's screen.
class PlumberEditorModel : public ModelBase, public PipeBoard {
public:
    static constexpr int MAX_MODE = 10;
    static constexpr int MAX_LEVEL = 999;

    static PlumberEditorModel& inst();

    void BindMap(const PipeBoard& board, int boardEndNum);
    void AddPipe(const PipePtr& pipe, int index);
    void RemovePipe(int index);
    void ClearMapInfo();
    bool IsContainsPipe(int index) const { return pipes.Contains(index); }
    // Null when the cell has no ordinary pipe.
    PipePtr GetNormalPipe(int index) const;

    // Binds the solver to the board as it is now and runs one flow pass.
    std::string TestResult();
    std::string UpdateMapAndTest(StartMap newStarts, CellMap newPipes);
    void ClearAnswer() { answerPathList.clear(); }

    std::string SelectPipe(PipeType type, int count);
    // Choosing another kind of ordinary pipe drops the colour of a start or an end.
    void ClearSelectedPipeColor(PipeType type);
    void UseStartColor() { color = startColorTemp; }
    void UseEndColor() { color = endColorTemp; }
    void IncStartColorIndex() { StepColor(startColorTemp, 1); }
    void DecStartColorIndex() { StepColor(startColorTemp, -1); }
    void IncEndColorIndex() { StepColor(endColorTemp, 1); }
    void DecEndColorIndex() { StepColor(endColorTemp, -1); }

    // Writes the board file: the stage starts as the board stands now.
    Result<> CreateLevelData() const;
    // Writes the answer file, unless routes are missing.
    std::string CreateAnswerData() const;

    std::vector<PlumberAnswerPath> answerPathList;
    int modeNum = 1;
    int levelNum = 1;
    int endNum = 0;
    int steps = 0; // The latest count of taps to the answer.

    bool isClearMode = false; // Taps empty a cell instead of turning it.
    PipeType selectedPipe = PipeType::DEFAULT;
    int num = 0; // Pipes per stroke of the brush.
    PipeColor color = PipeColor::WHITE;
    PipeColor startColorTemp = PipeColor::RED;
    PipeColor endColorTemp = PipeColor::RED;

private:
    PlumberEditorModel();

    static void StepColor(PipeColor& chosen, int step);
    void OnAnswerPathFind(const Payload& route);
};

} // namespace mirvel::plumber

#pragma once

#include <functional>

#include "games/plumber/model/editor/PlumberEditorModel.h"

namespace mirvel::plumber {

// The designer's moves on PlumberEditorModel's board. The stored answer is the one that PlumberModel holds.
class PlumberEditorTool {
public:
    static constexpr int NO_ANSWER = -1;

    static PlumberEditorTool& inst();

    // Turns any cell, starts and ends too, and makes that its starting position.
    void RotatePipe(int index);
    // Cells move; their pipes keep their rotations.
    void SwapPipeModelIndex(int index1, int index2);
    // Gives every ordinary cell a random starting position.
    void Shuffle();
    // The same, but always one quarter turn off, either way.
    void ShuffleSP();

    // Turns the board onto the stored answer and leaves the starting positions alone.
    void SetAnswer();
    // The taps from the board to the stored answer, or NO_ANSWER.
    int AnswerStep();
    Result<> CreateAnswerStepData(std::string_view stepData) const;

private:
    void ShuffleBy(const std::function<int()>& drawTurn);

    PlumberEditorModel& _editorModel = PlumberEditorModel::inst();
};

} // namespace mirvel::plumber

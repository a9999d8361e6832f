#pragma once

#include "games/plumber/model/PlumberModel.h"

namespace mirvel::plumber {

// The rules of play on PlumberModel's board: tap, reset, hint and the win, which it announces as ACCESS_ALL_ANSWER.
class PlumberTool : public Owner {
public:
    static PlumberTool& inst();

    // Starts the rules and then the solver: the count must restart before the pass that fills it.
    void Init();

    // Turns the cell a quarter clockwise, unless it is empty, a start or an end.
    // A tap that brings it back to where it began sends ROTATE_ONE_CIRCLE.
    void RotatePipeModel(int index, bool isClickRotate);
    void ResetPipeRotation();
    // The hint: turns the first misplaced route of the answer into place. False when there is none.
    bool TrySetAnswer();
    // Null when every route is in place.
    const PlumberAnswerPath* GetAnswerPathByDicPos() const;

    // Whether the node's cell has to be turned to connect as the node says.
    bool IsMisplaced(const PlumberAnswerNodeData& node) const;
    // The smallest turn after which such a cell looks and connects the same.
    static int GetCoincideRotation(PipeType pipeType, int pipeCount);

private:
    void OnMapRefresh();
    void OnFindAnswerPath();
    void JudgeWin();
    bool IsSolved() const;
    void TurnIntoPlace(const PlumberAnswerNodeData& node);

    PlumberModel& _plumberModel = PlumberModel::inst();
    bool _isInited = false;
    bool _isTurningMany = false; // A position that a reset or a hint only passes through wins nothing.
};

} // namespace mirvel::plumber

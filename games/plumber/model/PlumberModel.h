#pragma once

#include "games/plumber/model/PipeBoard.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// The stage being played: its board, its stored answer and the counts that the win is judged by.
// Every entry into the game rebuilds it. PlumberTool changes it and views follow its pipes.
class PlumberModel : public ModelBase, public PipeBoard {
public:
    static PlumberModel& inst();

    // Takes a checked board and binds the solver to it. The pipes stay dry until the first turn.
    void InitMap(const PlumberLevelData& levelData);
    void InitAnswer(const std::optional<PlumberAnswerData>& answerData);
    void ClearInfo();
    // Hands the board, with its very pipes, to the level editor.
    void BindEditorMap() const;

    // Whether a start or an end has a mixed colour.
    bool HasBlendColor() const;

    std::vector<PlumberAnswerPath> answerPathList;
    bool guideMode = false; // The tutorial is running.
    int endNum = 0;         // Routes that the ends need: two for a blended colour, else one.
    int findedAnswer = 0;   // Routes found by the latest flow pass.
    int answerCnt = 0;      // Routes needed to win.
    int mode = 0;           // From 1.
    int level = 0;
};

} // namespace mirvel::plumber

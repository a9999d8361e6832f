#pragma once

#include "engine/core/Callback.h"
#include "games/line_connect/model/flow/FlowBoard.h"

namespace mirvel::line_connect {

// One play of a line-connect stage: the path of each colour, and what a finger, a hint or a reset does to them.
// A touch is StartLink, any number of OnLink, and EndLink. A path that the finger runs into is only shown shorter
// until the touch ends, so backing off brings it back.
class FlowRules {
public:
    static constexpr int NOT_CUT = -1;

    // The stage must be one that ParseFlowStage accepts.
    explicit FlowRules(FlowLevelData levelData);

    // A touch has taken back some of its own path; at most once per touch.
    Action onFailedTry;
    // A move of the finger has run into another colour's path.
    Action onCutOtherLine;

    const FlowBoard& board() const { return _board; }
    // From the end dot at which it was begun to its tail.
    const FlowPath& path(int colorIndex) const { return _lstLinkedGridList[colorIndex]; }
    // NO_COLOR between touches.
    int selectColorIndex() const { return _selectColorIndex; }
    // Drawn by a hint: such a colour cannot be touched, cut or reset.
    bool IsTipLinked(int colorIndex) const;

    bool IsLinkComplete(int colorIndex) const;
    // The lowest, or NO_COLOR.
    int GetNotLinkCompleteColor() const;
    // The last position of a path that is still shown.
    int GetTailIndex(int colorIndex) const;
    // The same if the finger has cut the path, else NOT_CUT.
    int IsLineCut(int colorIndex) const;
    // Whether a path passes a bridge horizontally at this position, and so lies on the cell's upper layer.
    bool IsOnDeck(const FlowPath& path, int position) const;
    // True when the board is full, which takes every colour to be joined.
    bool CheckComplete() const;

    // False when the cell holds nothing to pick up.
    bool StartLink(int selectGridIndex);
    // True when the lines must be drawn again.
    bool OnLink(int selectGridIndex);
    void EndLink();

    void ResetHandle();
    // Draws and locks the first colour that is not joined, and gives it; NO_COLOR when all are.
    int TipHandle();

private:
    FlowPath& selectedPath() { return _lstLinkedGridList[_selectColorIndex]; }
    int GetFarEnd(int colorIndex) const;
    int GetLayerColor(int gridIndex, bool onDeck) const;
    bool GridCanLink(const FlowPath& path, int gridIndex) const;
    bool CutBackTo(int gridIndex);
    bool RouteTowards(int gridIndex);
    bool HasCutOtherLine(size_t fromPosition) const;
    void SnapToFarEnd();
    void CountFailedTry();

    FlowBoard _board;
    int _canLinkGridCount;
    int _selectColorIndex = NO_COLOR;
    std::vector<FlowPath> _lstLinkedGridList;
    std::vector<int> _lstTipLinked;
    bool _isUndidInCurrLink = false;
};

} // namespace mirvel::line_connect

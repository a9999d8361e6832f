#pragma once

#include "UI/OneLine/PlayFrame.h"
#include "games/one_stroke/model/line/Stroke.h"

namespace mirvel::UI::OneLine {

class UIBeginPosEffect;
class UILinkLine;
class UIMovingLine;
class UIOneLinePoint;
class UIPassLine;

// The play screen's picture of OneLineModel. The board's views are children of frmPlayArea, whose origin is the
// middle of the board. From the bottom: the stroke, the links, the line to the finger, the points, the ring on the end.
class UIPlayFrame : public UIPlayFrameFields {
public:
    void ShowPath();
    // Brings the links, the drawn segments and the marks on both ends into line with the stroke.
    void ShowStroke();
    // From the stroke's end; the finger is in frmPlayArea's space.
    void ShowMovingLine(Vec2 finger);
    void HideMovingLine();
    // A light runs along the finished stroke.
    void ShowWin();

    const std::vector<UIOneLinePoint*>& points() const { return _lstPoint; }
    // The point must exist.
    UIOneLinePoint& PointView(int ptIndex) const;

private:
    void CreateLinks();
    void CreatePoints();
    void ShowPassLines();
    void DrawPassLine(int beginIndex, int endIndex);
    void RemovePassLine();
    void ShowBeginEffect();
    void RunWinLight();

    std::vector<UILinkLine*> _lstLink; // In the order of the stroke's links.
    std::vector<UIOneLinePoint*> _lstPoint;
    std::vector<UIPassLine*> _lstPassLine;
    UIMovingLine* _movingLine = nullptr;
    UIBeginPosEffect* _beginEffect = nullptr;
};

} // namespace mirvel::UI::OneLine

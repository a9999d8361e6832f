#pragma once

#include "games/one_stroke/model/line/Link.h"
#include "games/one_stroke/model/line/PathData.h"

namespace mirvel::one_stroke {

// The rules of the game: one stroke over the links of a stage. The stage must outlive it.
class Stroke {
public:
    // How near a swipe must come to a point to pass it, in UI units.
    static constexpr double MOVING_RADIUS = 36;

    explicit Stroke(const PathData& pathData) : _pathData(pathData), _links(LinksOf(pathData)) {}

    // Until it has this many points of the answer, the stroke may follow nothing else.
    int guidedCount = 0;

    const std::vector<Link>& links() const { return _links; }
    // Where the next link starts, or NO_POINT.
    int beginPtIndex() const { return _beginPtIndex; }
    // The stroke's points, with both ends of each jump. Empty until the first link is passed.
    const std::vector<int>& lstPassIndex() const { return _lstPassIndex; }
    // The same points counted as the answer counts them: a jump adds none.
    int tipPointIndex() const { return _tipPointIndex; }

    // Picks a start, or with NO_POINT drops it. A stroke that has begun stays where it is.
    void ChooseStart(int ptIndex);
    bool CanPass(int beginIndex, int endIndex) const;
    // Steps to the point, and on to its partner if it is a transfer point. False, changing nothing, when refused.
    bool TryPassPoint(int ptIndex);
    // The first passable point near the line from the stroke's end to the finger (in UI units), or NO_POINT.
    int FindSweptPoint(Vec2 finger) const;
    // Takes back the last step, together with its jump. False when there is none.
    bool UndoHandle();
    void Reset();
    // Draws so many points of the answer on an empty board; fewer than two draw nothing.
    void FollowAnswer(int pointCount);

    bool IsJump(int beginIndex, int endIndex) const;
    bool CheckIsComplete() const;
    bool CheckHasLink(int ptIndex) const;
    // How many points of the answer the stroke matches. Its first point is taken on trust.
    int GetOldTipCount() const;

private:
    bool FollowsAnswer(int beginIndex, int endIndex) const;
    void PassPointHandle(int ptIndex);
    void DeleteLineData(int beginIndex, int endIndex);
    void UndoLinkData(int beginIndex, int endIndex);
    void SwitchDynamicArrowDirection(int orignBeginIndex);
    void ResetAllLineData();

    const PathData& _pathData;
    std::vector<Link> _links;
    std::vector<int> _lstPassIndex;
    int _beginPtIndex = NO_POINT;
    int _tipPointIndex = 0;
};

} // namespace mirvel::one_stroke

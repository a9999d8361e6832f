/*
 * Plays one stroke by the rules and keeps four things in step: the points passed, the stroke's
 * end, the count measured against the answer, and the state of the links. ChooseStart sets the
 * end, TryPassPoint asks CanPass and then records the step, and UndoHandle reverses it. Swipes and
 * replayed answers use the same check, so hints bind them too. Transfer jumps are recorded as
 * points but not counted, which keeps the count comparable with the answer.
 */
#include "games/one_stroke/model/line/Stroke.h"

#include "games/one_stroke/model/Segment.h"

namespace mirvel::one_stroke {

void Stroke::ChooseStart(int ptIndex) {
    if (_lstPassIndex.empty())
        _beginPtIndex = ptIndex;
}

bool Stroke::CanPass(int beginIndex, int endIndex) const {
    // While guided, a step must be the answer's next one and must also have a link that permits
    // it.
    if (_tipPointIndex < guidedCount && !FollowsAnswer(beginIndex, endIndex))
        return false;
    return std::ranges::any_of(_links, [&](const Link& link) { return link.CanLink(beginIndex, endIndex); });
}

bool Stroke::FollowsAnswer(int beginIndex, int endIndex) const {
    const std::vector<int>& answer = _pathData.lstResultPath;
    // Before the first link the next point is answer[1], and the start has to be answer[0]. With 3
    // points counted it is answer[3].
    const int next = std::max(_tipPointIndex, 1);
    return next < std::ssize(answer) && answer[next] == endIndex && (_tipPointIndex > 0 || answer[0] == beginIndex);
}

bool Stroke::IsJump(int beginIndex, int endIndex) const {
    return _pathData.IsTransfer(beginIndex) && _pathData.IsTransfer(endIndex);
}

bool Stroke::TryPassPoint(int ptIndex) {
    if (!CanPass(_beginPtIndex, ptIndex))
        return false;
    PassPointHandle(ptIndex);
    // The jump follows at once, so the stroke goes on from the partner.
    if (const std::vector<int>& pair = _pathData.lstTransferPoint; _pathData.IsTransfer(ptIndex))
        PassPointHandle(pair[0] == ptIndex ? pair[1] : pair[0]);
    return true;
}

void Stroke::PassPointHandle(int ptIndex) {
    // The first step records the start as well, so the count goes from 0 to 2.
    if (_lstPassIndex.empty()) {
        _lstPassIndex.push_back(_beginPtIndex);
        ++_tipPointIndex;
    }
    _lstPassIndex.push_back(ptIndex);
    if (!IsJump(_beginPtIndex, ptIndex))
        ++_tipPointIndex;
    // The link is spent before arrows turn, so that an arrow into its own trigger is matched in
    // the direction it was passed.
    DeleteLineData(_beginPtIndex, ptIndex);
    SwitchDynamicArrowDirection(ptIndex);
    _beginPtIndex = ptIndex;
}

int Stroke::FindSweptPoint(Vec2 finger) const {
    if (_beginPtIndex == NO_POINT)
        return NO_POINT;
    const Segment swipe{LevelToUi(_pathData.PositionOf(_beginPtIndex)), finger};
    // A swipe without length gives no line to project on.
    if (swipe.from == swipe.to)
        return NO_POINT;
    for (const auto& [index, position] : _pathData.dicPointPos) {
        const Point point = LevelToUi(position);
        const double t = swipe.Project(point);
        // The range of t leaves out points behind the stroke's end or beyond the finger, even if
        // they are within the radius.
        if (t >= 0 && t <= 1 && swipe.DistanceTo(point) <= MOVING_RADIUS && CanPass(_beginPtIndex, index))
            return index;
    }
    return NO_POINT;
}

bool Stroke::UndoHandle() {
    if (_lstPassIndex.empty())
        return false;
    // Runs once, and again after a jump. For 1, 4, 7 with a jump from 4 to 7, it removes 7, then
    // 4.
    for (bool wasJump = true; wasJump;) {
        const int end = _lstPassIndex.back();
        _lstPassIndex.pop_back();
        const int begin = _lstPassIndex.back();
        // First, so that an arrow into its trigger points the way it was passed.
        SwitchDynamicArrowDirection(end);
        UndoLinkData(begin, end);
        wasJump = IsJump(begin, end);
    }
    // A start on its own is no stroke; PassPointHandle records it again on the next first step.
    if (_lstPassIndex.size() == 1)
        _lstPassIndex.clear();
    _beginPtIndex = _lstPassIndex.empty() ? NO_POINT : _lstPassIndex.back();
    _tipPointIndex = _lstPassIndex.empty() ? 0 : _tipPointIndex - 1;
    return true;
}

// Leaves guidedCount alone, so unlocked hints still bind the new stroke.
void Stroke::Reset() {
    _lstPassIndex.clear();
    _beginPtIndex = NO_POINT;
    _tipPointIndex = 0;
    ResetAllLineData();
}

void Stroke::FollowAnswer(int pointCount) {
    const std::vector<int>& answer = _pathData.lstResultPath;
    for (int step = 1; step < pointCount && step < std::ssize(answer); ++step) {
        // Takes effect on the first round alone, as a stroke that has begun ignores it.
        ChooseStart(answer.front());
        TryPassPoint(answer[step]);
    }
}

void Stroke::DeleteLineData(int beginIndex, int endIndex) {
    // Spends the first link that permits the step. A jump finds none, since CheckPlayable refuses
    // links between transfer points.
    const auto link =
        std::ranges::find_if(_links, [&](const Link& each) { return each.CanLink(beginIndex, endIndex); });
    if (link != _links.end())
        link->ReduceOneLink();
}

void Stroke::UndoLinkData(int beginIndex, int endIndex) {
    for (Link& link : _links) {
        if (link.TryUndoLink(beginIndex, endIndex))
            return;
    }
}

void Stroke::SwitchDynamicArrowDirection(int orignBeginIndex) {
    for (Link& link : _links) {
        if (link.kind() == LinkKind::DYNAMIC_ARROW && link.beginIndex() == orignBeginIndex)
            link.SwitchDirection();
    }
}

void Stroke::ResetAllLineData() {
    for (Link& link : _links)
        link.Reset();
}

bool Stroke::CheckIsComplete() const {
    return std::ranges::none_of(_links, &Link::HasNoLinkPath);
}

bool Stroke::CheckHasLink(int ptIndex) const {
    return std::ranges::any_of(_links, [&](const Link& link) { return link.CanPassFrom(ptIndex); });
}

int Stroke::GetOldTipCount() const {
    const std::vector<int>& answer = _pathData.lstResultPath;
    // Starts at 1 for the trusted first point, even with nothing drawn. Drawing 3, 5, 9 against
    // the answer 3, 5, 8 gives 2.
    int matched = 1;
    for (size_t step = 1; step < _lstPassIndex.size() && matched < std::ssize(answer); ++step) {
        if (IsJump(_lstPassIndex[step - 1], _lstPassIndex[step]))
            continue;
        if (_lstPassIndex[step] != answer[matched])
            break;
        ++matched;
    }
    return matched;
}

} // namespace mirvel::one_stroke

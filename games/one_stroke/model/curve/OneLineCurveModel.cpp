/*
 * Turns touches on a curve stage into drawn links, takes links back, and reports each change by
 * event. levelData must be filled before Init, which derives the points and curves from it.
 * ChooseStartPoint sets the start; SetCurrDrawingCurve then projects the finger onto the candidate
 * links, finishes those drawn far enough and moves the start on. lstDrawModel holds the stroke in
 * order, and the drawCount of a link must change together with it. lstCurveModel runs parallel to
 * levelData.lstCurve, so one index serves both.
 */
#include "games/one_stroke/model/curve/OneLineCurveModel.h"

#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "games/one_stroke/model/curve/OneLineCurveDefine.h"

namespace mirvel::one_stroke {
namespace {

using Define = OneLineCurveDefine;

constexpr double LOW_MARK = 0.2;
constexpr double HIGH_MARK = 0.8;
constexpr double POINT_REACH = 0.5;
constexpr double SAME_POINT_TOLERANCE = 1e-6;

bool IsSamePoint(Point a, Point b) {
    return std::abs(a.x - b.x) <= SAME_POINT_TOLERANCE && std::abs(a.y - b.y) <= SAME_POINT_TOLERANCE;
}

} // namespace

OneLineCurveModel& OneLineCurveModel::inst() {
    static OneLineCurveModel model;
    return model;
}

void OneLineCurveModel::Init(std::string_view stageKey) {
    _mainColor = -1;
    lstAllPoint.clear();
    lstCurveModel.clear();
    lstDrawModel.clear();
    for (const OneLineCurveCurveData& link : levelData.lstCurve) {
        for (const Point end : {link.point1, link.point2}) {
            // Ends that are exactly equal become one entry, and its place in this list is the
            // point index used everywhere else.
            if (std::ranges::count(lstAllPoint, end) == 0)
                lstAllPoint.push_back(end);
        }
        lstCurveModel.push_back({link.Shape()});
    }
    tipDrawCount = tipStep = 0;
    // Without a solution a guided stage would offer no link, and ChooseStartPoint would call
    // front() on an empty list.
    isGuideLevel = std::ranges::count(Define::LST_GUIDE_LEVEL, stageKey) > 0 && !levelData.lstTip.empty();
    BreakStreak();
    // Comes last, so that listeners to its event find the new stage complete.
    SetCurrStartPoint(NO_POINT);
}

void OneLineCurveModel::Dispose() {
    currDrawingCurve = {};
    lstAllPoint.clear();
    ModelBase::Dispose();
}

void OneLineCurveModel::SetMainColor(int color) {
    _mainColor = color;
    SendEvent(OneLineCurveEvent::MAIN_COLOR_CHANGE);
}

void OneLineCurveModel::RandomMainColor() {
    const int color = Random::inst().Range(0, _mainColor < 0 ? Define::COLOR_COUNT : Define::COLOR_COUNT - 1);
    SetMainColor(color == _mainColor ? color + 1 : color);
}

void OneLineCurveModel::SetCurrStartPoint(int pointIndex) {
    _currStartPoint = pointIndex;
    // Or a half-drawn link could be finished from any new start.
    if (pointIndex == NO_POINT)
        currDrawingCurve = {};
    SendEvent(OneLineCurveEvent::CURR_START_POINT_CHANGE);
}

void OneLineCurveModel::UpdateDrawingCurve(const OneLineCurveDrawingCurveModel& drawing) {
    currDrawingCurve = drawing;
    SendEvent(OneLineCurveEvent::CURR_DRAWING_CURVE_UPDATE);
}

void OneLineCurveModel::ChooseStartPoint(Point touchPos) {
    const int nearest = GetNearestPoint(touchPos);
    if (_currStartPoint != NO_POINT || nearest == NO_POINT)
        return;
    // A guided stroke may begin only where the solution does.
    if (!isGuideLevel || nearest == StartPointOf(levelData.lstTip.front()))
        SetCurrStartPoint(nearest);
}

// One touch can finish a chain of links: each finish moves the start to the far end, and the
// finger is then measured against the links leading on from there. The loop ends because each
// finish uses up one of a link's draws or, on a guided stage, one step of the solution.
void OneLineCurveModel::SetCurrDrawingCurve(Point touchPos) {
    OneLineCurveDrawingCurveModel drawing = GetDrawingCurve(touchPos);
    while (drawing.curveIndex != NO_CURVE && CheckCurveDrawComplete(drawing)) {
        FinishCurve({drawing.curveIndex, drawing.isReverse}, false);
        drawing = GetDrawingCurve(touchPos);
    }
    UpdateDrawingCurve(drawing);
}

void OneLineCurveModel::LiftFinger() {
    if (_currStartPoint != NO_POINT && lstDrawModel.empty())
        SetCurrStartPoint(NO_POINT);
}

// Only records the draw. It neither moves the start nor checks that the link has a draw left.
void OneLineCurveModel::AddDrawCurve(int curveIndex, bool isReverse, bool isTipDraw) {
    lstDrawModel.push_back({curveIndex, isReverse});
    ++lstCurveModel[curveIndex].drawCount;
    // CanUndo compares against this length, so every link drawn so far becomes fixed, not just
    // this one.
    if (isTipDraw)
        tipDrawCount = static_cast<int>(lstDrawModel.size());
    // Links finished at times 0, 4 and 10 give streaks of 1, 2 and 1, since the last gap is 6.
    const bool isQuick = !_lastAddCurveTime || Time::now() - *_lastAddCurveTime <= Define::CONTINUOUS_ADD_TIME;
    continuousAddCurveCount = isQuick ? continuousAddCurveCount + 1 : 1;
    _lastAddCurveTime = Time::now();
    SendEvent(OneLineCurveEvent::ADD_CURVE, curveIndex);
}

void OneLineCurveModel::FinishCurve(OneLineCurveCurveDrawModel draw, bool isTipDraw) {
    AddDrawCurve(draw.curveIndex, draw.isReverse, isTipDraw);
    // Flipping the direction makes the far end the start that StartPointOf looks up.
    SetCurrStartPoint(StartPointOf({draw.curveIndex, !draw.isReverse}));
    // A link left here past its low mark would stay the only candidate, and the next link could
    // not begin.
    UpdateDrawingCurve({});
}

// Does not look at tipDrawCount; Reset asks CanUndo first so that hinted links stay.
void OneLineCurveModel::Undo(bool sendEvent) {
    if (lstDrawModel.empty())
        return;
    const OneLineCurveCurveDrawModel last = lstDrawModel.back();
    lstDrawModel.pop_back();
    --lstCurveModel[last.curveIndex].drawCount;
    currDrawingCurve = {};
    BreakStreak();
    if (sendEvent)
        SendEvent(OneLineCurveEvent::UNDO, last);
    // The start of the link taken back is where the stroke ended before it. This event goes out
    // even when sendEvent is false.
    SetCurrStartPoint(lstDrawModel.empty() ? NO_POINT : StartPointOf(last));
}

void OneLineCurveModel::Reset(bool sendEvent) {
    while (CanUndo())
        Undo(false);
    currDrawingCurve = {};
    BreakStreak();
    if (sendEvent)
        SendEvent(OneLineCurveEvent::RESET);
}

void OneLineCurveModel::Tip() {
    Reset(false);
    // With 3 links drawn by hints and a solution of 5, this gives 5, not 6.
    tipStep = std::min(tipDrawCount + Define::ONCE_TIP_STEP, static_cast<int>(levelData.lstTip.size()));
    SendEvent(OneLineCurveEvent::TIP);
}

void OneLineCurveModel::BreakStreak() {
    continuousAddCurveCount = 0;
    _lastAddCurveTime.reset();
}

int OneLineCurveModel::GetNearestPoint(Point pos) const {
    const auto nearest =
        std::ranges::min_element(lstAllPoint, {}, [&](Point point) { return DistanceSquared(point, pos); });
    // With no points the search returns end(), so that is tested before the iterator is read. A
    // touch exactly 0.5 away is still within reach.
    if (nearest == lstAllPoint.end() || DistanceSquared(*nearest, pos) > POINT_REACH * POINT_REACH)
        return NO_POINT;
    return static_cast<int>(nearest - lstAllPoint.begin());
}

// The exact search succeeds because Init took the points from these same links, so levelData must
// not change after Init.
int OneLineCurveModel::StartPointOf(OneLineCurveCurveDrawModel draw) const {
    const OneLineCurveCurveData& link = levelData.lstCurve[draw.curveIndex];
    return static_cast<int>(std::ranges::find(lstAllPoint, draw.isReverse ? link.point2 : link.point1) -
                            lstAllPoint.begin());
}

std::vector<OneLineCurveCurveDrawModel> OneLineCurveModel::GetLinkedCanDrawCurveList(int pointIndex) const {
    const Point point = lstAllPoint[pointIndex];
    std::vector<OneLineCurveCurveDrawModel> offered;
    for (int index = 0; index < std::ssize(levelData.lstCurve); ++index) {
        const OneLineCurveCurveData& link = levelData.lstCurve[index];
        // A closed link, with both ends on this point, is offered forwards only.
        const bool isForward = IsSamePoint(point, link.point1);
        if ((isForward || (!link.isOneWay && IsSamePoint(point, link.point2))) && !CheckCurveDrawComplete(index))
            offered.push_back({index, !isForward});
    }
    return offered;
}

// On a Bezier curve the nearest point is picked among samples, so t moves in jumps of 1/steps: a
// length of 2.5 gives 20 steps, and sample 7 gives t = 0.35. On a straight link t is exact and
// clamped to the ends.
double OneLineCurveModel::GetDistanceSquared(Point point, int curveIndex, double& t) const {
    const Curve& curve = lstCurveModel[curveIndex].curve;
    if (!curve.isBezier()) {
        t = curve.chord().Nearest(point);
        return DistanceSquared(point, curve.At(t));
    }
    const int steps = curve.StepCount(Define::SMOOTHNESS);
    const std::vector<Point> samples = curve.Samples(steps);
    const auto nearest =
        std::ranges::min_element(samples, {}, [&](Point sample) { return DistanceSquared(point, sample); });
    t = static_cast<double>(nearest - samples.begin()) / steps;
    return DistanceSquared(point, *nearest);
}

std::vector<OneLineCurveCurveDrawModel> OneLineCurveModel::Candidates() const {
    if (_currStartPoint == NO_POINT)
        return {};
    // Keeps the finger on its link while it passes close to others. Going back to the start's side
    // of the mark frees the choice again.
    if (currDrawingCurve.curveIndex != NO_CURVE && !CanChangeToOtherCurve(currDrawingCurve))
        return {{currDrawingCurve.curveIndex, currDrawingCurve.isReverse}};
    if (!isGuideLevel)
        return GetLinkedCanDrawCurveList(_currStartPoint);
    const std::optional<OneLineCurveTipData> next = NextTip();
    return next ? std::vector{*next} : std::vector<OneLineCurveCurveDrawModel>();
}

// Only a strictly smaller distance replaces the choice, so of links equally near the first
// candidate wins. Without candidates the result keeps NO_CURVE, which ends the loop in
// SetCurrDrawingCurve.
OneLineCurveDrawingCurveModel OneLineCurveModel::GetDrawingCurve(Point touchPos) const {
    OneLineCurveDrawingCurveModel nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const OneLineCurveCurveDrawModel& candidate : Candidates()) {
        double t = 0;
        if (const double distance = GetDistanceSquared(touchPos, candidate.curveIndex, t); distance < least) {
            least = distance;
            nearest = {candidate.curveIndex, t, candidate.isReverse};
        }
    }
    return nearest;
}

int OneLineCurveModel::DrawsLeft(int curveIndex) const {
    return (levelData.lstCurve[curveIndex].isDoubleLink ? 2 : 1) - lstCurveModel[curveIndex].drawCount;
}

// A reversed link starts at t = 1, so at t = 0.2 it is 0.8 drawn and counts as finished.
bool OneLineCurveModel::CheckCurveDrawComplete(const OneLineCurveDrawingCurveModel& drawing) {
    return drawing.isReverse ? drawing.t <= LOW_MARK : drawing.t >= HIGH_MARK;
}

// The mirrored test: a reversed link at t = 0.85 has covered only 0.15 and may still be dropped
// for another.
bool OneLineCurveModel::CanChangeToOtherCurve(const OneLineCurveDrawingCurveModel& drawing) {
    return drawing.isReverse ? drawing.t >= HIGH_MARK : drawing.t <= LOW_MARK;
}

bool OneLineCurveModel::CheckComplete() const {
    for (int index = 0; index < std::ssize(lstCurveModel); ++index) {
        if (!CheckCurveDrawComplete(index))
            return false;
    }
    return true;
}

bool OneLineCurveModel::IsStuck() const {
    // NO_POINT is ruled out first because the next call indexes lstAllPoint. A finished stage has
    // no links to offer either, hence the last test.
    return _currStartPoint != NO_POINT && GetLinkedCanDrawCurveList(_currStartPoint).empty() && !CheckComplete();
}

bool OneLineCurveModel::IsTipDraw(int drawIndex) const {
    // The direction counts too: the right link drawn backwards is not the solution's.
    return drawIndex < std::ssize(lstDrawModel) && drawIndex < std::ssize(levelData.lstTip) &&
           lstDrawModel[drawIndex] == levelData.lstTip[drawIndex];
}

// Goes by count alone: after any two links it returns the third step, whichever two were drawn.
std::optional<OneLineCurveTipData> OneLineCurveModel::NextTip() const {
    if (lstDrawModel.size() >= levelData.lstTip.size())
        return std::nullopt;
    return levelData.lstTip[lstDrawModel.size()];
}

} // namespace mirvel::one_stroke

#pragma once

#include "framework/messaging/ModelBase.h"
#include "games/one_stroke/model/curve/OneLineCurveLevelData.h"
#include "games/one_stroke/model/line/OneLineDefine.h"

namespace mirvel::one_stroke {

enum class OneLineCurveEvent {
    MAIN_COLOR_CHANGE,
    CURR_START_POINT_CHANGE,
    CURR_DRAWING_CURVE_UPDATE,
    ADD_CURVE, // With the link's index.
    UNDO,      // With the OneLineCurveCurveDrawModel taken back.
    RESET,
    TIP,
};

inline constexpr int NO_CURVE = -1;

struct OneLineCurveCurveModel {
    Curve curve;
    int drawCount = 0;
};

using OneLineCurveCurveDrawModel = OneLineCurveTipData;

// The link under the finger, drawn from its start up to t.
struct OneLineCurveDrawingCurveModel {
    int curveIndex = NO_CURVE;
    double t = -1;
    bool isReverse = false;
};

// The stage of the curve game, the links drawn on it, and every rule. A link follows the finger's projection:
//
//   start   0 ...... 0.2 ........................ 0.8 ...... 1   far end
//           may change    locked to this link         drawn
class OneLineCurveModel : public ModelBase {
public:
    static OneLineCurveModel& inst();

    // Prepares `levelData` as the stage of that key, such as "1_1".
    void Init(std::string_view stageKey);
    void Dispose() override;

    int mainColor() const { return _mainColor; } // -1 until one is picked.
    void SetMainColor(int color);
    // Never the same twice running.
    void RandomMainColor();

    // Where the next link starts, or NO_POINT.
    int currStartPoint() const { return _currStartPoint; }
    void SetCurrStartPoint(int pointIndex);
    void UpdateDrawingCurve(const OneLineCurveDrawingCurveModel& drawing);

    // The finger, in level units. One move may finish several links.
    void ChooseStartPoint(Point touchPos);
    void SetCurrDrawingCurve(Point touchPos);
    // Forgets a start from which nothing has been drawn.
    void LiftFinger();

    void AddDrawCurve(int curveIndex, bool isReverse, bool isTipDraw);
    // Adds the link and moves on to its far end.
    void FinishCurve(OneLineCurveCurveDrawModel draw, bool isTipDraw);
    // What hints have drawn stays, through a reset too.
    bool CanUndo() const { return std::ssize(lstDrawModel) > tipDrawCount; }
    void Undo(bool sendEvent);
    void Reset(bool sendEvent);
    // Wipes the player's own links and sets `tipStep`; the view then draws up to it.
    void Tip();

    // NO_POINT when none is within reach.
    int GetNearestPoint(Point pos) const;
    int StartPointOf(OneLineCurveCurveDrawModel draw) const;
    Point GetPosition(int curveIndex, double t) const { return lstCurveModel[curveIndex].curve.At(t); }
    std::vector<OneLineCurveCurveDrawModel> GetLinkedCanDrawCurveList(int pointIndex) const;
    // `t` receives the parameter of the link's nearest point.
    double GetDistanceSquared(Point point, int curveIndex, double& t) const;
    OneLineCurveDrawingCurveModel GetDrawingCurve(Point touchPos) const;

    int DrawsLeft(int curveIndex) const;
    bool CheckCurveDrawComplete(int curveIndex) const { return DrawsLeft(curveIndex) <= 0; }
    static bool CheckCurveDrawComplete(const OneLineCurveDrawingCurveModel& drawing);
    static bool CanChangeToOtherCurve(const OneLineCurveDrawingCurveModel& drawing);
    bool CheckComplete() const;
    // Links are left, but none leads on from the stroke's end.
    bool IsStuck() const;
    // True when that drawn link is the solution's.
    bool IsTipDraw(int drawIndex) const;
    // The solution's link after as many as are drawn.
    std::optional<OneLineCurveTipData> NextTip() const;

    OneLineCurveLevelData levelData;
    std::vector<Point> lstAllPoint;
    std::vector<OneLineCurveCurveModel> lstCurveModel;
    std::vector<OneLineCurveCurveDrawModel> lstDrawModel;
    OneLineCurveDrawingCurveModel currDrawingCurve;
    int tipDrawCount = 0;
    int tipStep = 0;
    int continuousAddCurveCount = 0;
    bool isGuideLevel = false; // Only the solution can be drawn.

private:
    std::vector<OneLineCurveCurveDrawModel> Candidates() const;
    void BreakStreak();

    int _mainColor = -1;
    int _currStartPoint = NO_POINT;
    std::optional<double> _lastAddCurveTime;
};

} // namespace mirvel::one_stroke

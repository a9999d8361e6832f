#pragma once

#include <string>

#include "engine/core/Result.h"
#include "games/one_stroke/model/curve/Curve.h"

namespace mirvel::one_stroke {

// A link. Links meet only where their ends are equal to the last bit.
struct OneLineCurveCurveData {
    bool isBezier = false;
    Point point1{};
    Point point2{};
    Point controlPoint1{};
    Point controlPoint2{};
    bool isOneWay = false; // From point1 to point2.
    bool isDoubleLink = false;

    Curve Shape() const {
        return isBezier ? Curve(point1, controlPoint1, controlPoint2, point2) : Curve(point1, point2);
    }
};

// One drawing of a link.
struct OneLineCurveTipData {
    int curveIndex = 0;
    bool isReverse = false; // From point2 to point1.

    double startT() const { return isReverse ? 1 : 0; }
    double endT() const { return 1 - startT(); }
    bool operator==(const OneLineCurveTipData&) const = default;
};

// A stage of the curve game, in level units with y up.
struct OneLineCurveLevelData {
    // A missing key takes its default. Refuses what cannot be drawn, but does not try the solution.
    static Result<OneLineCurveLevelData> Parse(std::string_view text);
    std::string ToJson() const;

    std::vector<OneLineCurveCurveData> lstCurve;
    std::vector<OneLineCurveTipData> lstTip; // The solution, which lists a double link twice.
};

} // namespace mirvel::one_stroke

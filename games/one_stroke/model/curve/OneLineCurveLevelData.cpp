/*
 * Turns a stage's JSON text into its links and solution, and back again. ReadLevel reads the links
 * first, because the range for a solution step's index depends on their number. The writers repeat
 * the readers' keys, so a key renamed on one side must be renamed on the other.
 */
#include "games/one_stroke/model/curve/OneLineCurveLevelData.h"

#include "engine/core/Json.h"
#include "games/one_stroke/model/curve/OneLineCurveDefine.h"

namespace mirvel::one_stroke {
namespace {

// Applies to each axis on its own. It also bounds the sampling: a curve is no longer than its
// control polygon, three sides of at most 283, so it has under 6,800 steps.
constexpr double MAX_COORDINATE = 100;
// Anything shorter would have no step between its samples.
constexpr double MIN_LENGTH = 1.0 / OneLineCurveDefine::SMOOTHNESS;

Point ReadPoint(const Json& curve, std::string_view key) {
    // An absent point reads as the origin, so a straight link may leave out its control points.
    const Json json = curve.Or(key, Json::Object());
    const Point point{json.Or("x", 0).Double(), json.Or("y", 0).Double()};
    if (std::abs(point.x) > MAX_COORDINATE || std::abs(point.y) > MAX_COORDINATE)
        throw JsonError(fmt::format("{} lies far off the board", json.Dump()));
    return point;
}

OneLineCurveCurveData ReadCurve(const Json& json) {
    const OneLineCurveCurveData curve{.isBezier = json.Or("isBezier", false).Bool(),
                                      .point1 = ReadPoint(json, "point1"),
                                      .point2 = ReadPoint(json, "point2"),
                                      .controlPoint1 = ReadPoint(json, "controlPoint1"),
                                      .controlPoint2 = ReadPoint(json, "controlPoint2"),
                                      .isOneWay = json.Or("isOneWay", false).Bool(),
                                      .isDoubleLink = json.Or("isDoubleLink", false).Bool()};
    // A straight link of 0.1 is refused and one of 0.125 passes. Passing also means its ends
    // differ, without which Segment::Project would divide by zero.
    if (curve.Shape().length() < MIN_LENGTH)
        throw JsonError("a link is too short to draw");
    return curve;
}

Result<OneLineCurveLevelData> ReadLevel(const Json& json) {
    OneLineCurveLevelData level;
    level.lstCurve = json["lstCurve"].ListOf(ReadCurve);
    // Keeps lastCurve from becoming -1, which would leave no valid range for the steps.
    if (level.lstCurve.empty())
        return Fail("there are no links");
    const int lastCurve = static_cast<int>(level.lstCurve.size()) - 1;
    level.lstTip = json.Or("lstTip", Json::Array()).ListOf([&](const Json& tip) {
        // The model indexes its link lists with this number unchecked, so the range has to be
        // given here.
        return OneLineCurveTipData{tip.Or("curveIndex", 0).Int(0, lastCurve), tip.Or("isReverse", false).Bool()};
    });
    return level;
}

Json WritePoint(Point point) {
    return Json::Object{{"x", point.x}, {"y", point.y}};
}

Json WriteCurve(const OneLineCurveCurveData& curve) {
    return Json::Object{{"isBezier", curve.isBezier},
                        {"point1", WritePoint(curve.point1)},
                        {"point2", WritePoint(curve.point2)},
                        {"controlPoint1", WritePoint(curve.controlPoint1)},
                        {"controlPoint2", WritePoint(curve.controlPoint2)},
                        {"isOneWay", curve.isOneWay},
                        {"isDoubleLink", curve.isDoubleLink}};
}

Json WriteTip(const OneLineCurveTipData& tip) {
    return Json::Object{{"curveIndex", tip.curveIndex}, {"isReverse", tip.isReverse}};
}

} // namespace

Result<OneLineCurveLevelData> OneLineCurveLevelData::Parse(std::string_view text) {
    return ReadJson(text, ReadLevel);
}

std::string OneLineCurveLevelData::ToJson() const {
    return Json(Json::Object{{"lstCurve", Json::ArrayOf(lstCurve, WriteCurve)},
                             {"lstTip", Json::ArrayOf(lstTip, WriteTip)}})
        .Dump();
}

} // namespace mirvel::one_stroke

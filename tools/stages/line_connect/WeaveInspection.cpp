/*
 * Judges a weave stage by its goal and by playing its stored moves on a model. InspectWeaveStage
 * first wants a legible goal, then hands each move to Replay, which refuses moves that are
 * forbidden, late or without effect and adds the others to the difficulty and kinds. The moves
 * must run in their stored order on one model, since each works on the figure that the last one
 * left.
 */
#include "tools/stages/line_connect/WeaveInspection.h"

#include <fmt/ranges.h>

#include "games/line_connect/model/weave/WeaveLineDefine.h"
#include "games/line_connect/model/weave/WeaveLineFormat.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using namespace line_connect;

// In lattice steps. A line of slope 1:2 passes its neighbouring points at 0.447.
constexpr float MIN_CLEARANCE = 0.44f;
// From one point, lines of slope 1:1 and 1:2 part by 18.4 degrees and are refused; 1:1 and level
// part by 45 and pass.
constexpr float MIN_MEETING_DEGREES = 25;
// More than this, and the two halves of a mirrored goal cannot be told apart.
constexpr int MAX_CROSSINGS = 5;

// What a move adds to the difficulty.
constexpr double MOVE_EFFORT = 1;
// This and the next two come on top of MOVE_EFFORT, so a move counts between 1 and 2.
constexpr double SPLIT_EFFORT = 0.4;
constexpr double REUSE_EFFORT = 0.4;
constexpr double ORDER_EFFORT = 0.2;
constexpr double LINE_EFFORT = 0.05;
// Before a mirrored goal can be woven, it has to be parted into its two halves.
constexpr double COPY_FACTOR = 1.8;

float DistanceTo(int pointIndex, WeaveLine line) {
    const Vec2 start = GetPointColumnAndLine(line[0]);
    const Vec2 along = Vec2(GetPointColumnAndLine(line[1])) - start;
    const Vec2 toPoint = Vec2(GetPointColumnAndLine(pointIndex)) - start;
    // Clamping keeps the nearest point on the segment. From (1, 0) to the line (0, 0)-(2, 1) the
    // share is 2 / 5, the nearest point (0.8, 0.4) and the distance 0.447. The line's ends must
    // differ, or this divides by zero.
    return glm::distance(toPoint, along * Clamp01(glm::dot(toPoint, along) / glm::dot(along, along)));
}

Vec2 DirectionOf(int fromPoint, int toPoint) {
    return glm::normalize(Vec2(GetPointColumnAndLine(toPoint) - GetPointColumnAndLine(fromPoint)));
}

// Whether a line, from its first end on, stays clear of another one.
bool LeavesClearly(WeaveLine line, WeaveLine other) {
    const int start = line[0];
    // A start that lies on the other line is at distance 0 from it, so there the angle decides
    // instead.
    if (!IsEndOf(start, other) && !IsPointOnLine(start, other))
        return DistanceTo(start, other) >= MIN_CLEARANCE;
    // A larger cosine means a smaller angle. An end equal to the start has no direction and is
    // left out; from inside a line, both its ends count.
    return std::ranges::none_of(other, [&](int end) {
        return end != start &&
               glm::dot(DirectionOf(start, line[1]), DirectionOf(start, end)) > std::cos(Radians(MIN_MEETING_DEGREES));
    });
}

bool IsEndOfShownLine(const WeaveLineModel& model, int pointIndex) {
    return std::ranges::any_of(model.lstShowLine().front(),
                               [&](int lineId) { return IsEndOf(pointIndex, model.GetLine(lineId)); });
}

// By the goal alone: two stages that end in the same picture would feel alike.
std::string FingerprintOf(const WeaveLineLevelData& levelData) {
    const Grid grid{WeaveLineDefine::COLUMN_COUNT, WeaveLineDefine::LINE_COUNT};
    return Fingerprint([&](Symmetry symmetry) {
        std::vector<WeaveLine> lines;
        for (const WeaveLine line : levelData.lstGoalLine)
            lines.push_back({symmetry.Apply(grid, line[0]), symmetry.Apply(grid, line[1])});
        return fmt::format("{}", MergeSegments(lines));
    });
}

Result<> Replay(WeaveLineModel& model, const WeaveMove& move, StageFacts& facts) {
    const int lineIndex = model.FindLineIndex(0, move.line);
    if (model.CheckComplete() || !model.CanAddLine(0, lineIndex, move.addPoint))
        return Fail("the move to {} is forbidden or comes after the goal", move.addPoint);
    const std::vector<WeaveLine> before = model.GetFigure();
    // Asked before AddLine changes the shown lines, so that the move's own lines do not count.
    const bool reusesPoint = IsEndOfShownLine(model, move.addPoint);
    // A line that the stage does not start with has to come from an earlier move.
    const bool needsEarlierMove = std::ranges::none_of(model.levelData().lstInitLine,
                                                       [&](WeaveLine line) { return IsSameLine(line, move.line); });
    model.AddLine(0, lineIndex, move.addPoint);
    if (model.GetFigure() == before)
        return Fail("the move to {} changes nothing", move.addPoint);

    const bool splits = model.lstOperationModel().back().lstAddLine.size() > 2;
    facts.difficulty +=
        MOVE_EFFORT + splits * SPLIT_EFFORT + reusesPoint * REUSE_EFFORT + needsEarlierMove * ORDER_EFFORT;
    if (splits)
        facts.kinds.insert("split");
    if (reusesPoint)
        facts.kinds.insert("reused point");
    return {};
}

} // namespace

bool IsLegible(const std::vector<WeaveLine>& figure) {
    int crossings = 0;
    for (const WeaveLine line : figure) {
        for (const WeaveLine other : figure) {
            // Two segments that do not cross are nearest at an end of one of them, so testing ends
            // is enough. The loops meet each pair both ways round, which covers all four ends.
            if (line != other && !(LeavesClearly(line, other) && LeavesClearly({line[1], line[0]}, other)))
                return false;
            // Ordering the pair counts each crossing once.
            crossings += line < other && FindIntersection(line, other);
        }
    }
    return crossings <= MAX_CROSSINGS;
}

Result<StageFacts> InspectWeaveStage(const std::string& text) {
    const Result<WeaveLineLevelData> levelData = ParseWeaveLineStage(text);
    if (!levelData)
        return levelData.failure();
    if (levelData->lstTips.empty() || !IsLegible(levelData->lstGoalLine))
        return Fail("it has no stored moves, or its goal is not legible");

    WeaveLineModel model;
    model.Init(*levelData);
    StageFacts facts{.fingerprint = FingerprintOf(*levelData), .kinds = {model.isCopy() ? "copy" : "single"}};
    for (const WeaveMove& move : levelData->lstTips) {
        if (const Result<> replayed = Replay(model, move, facts); !replayed)
            return replayed.failure();
    }
    facts.difficulty += LINE_EFFORT * model.lstShowLine().front().size();
    // The factor applies to the whole sum: three plain moves and 12 lines shown at the end give 3
    // + 0.6 = 3.6, or 6.48 for a mirrored goal.
    facts.difficulty *= model.isCopy() ? COPY_FACTOR : 1;
    return facts;
}

} // namespace mirvel::stages

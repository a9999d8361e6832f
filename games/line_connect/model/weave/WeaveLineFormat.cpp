/*
 * Turns the JSON text of a stage into its data and back. ReadStage builds the data, with
 * ReadPoints checking the numbers of both lines and moves, and CheckStage then replays the stored
 * moves on a model. ToJson writes the keys and array shapes that ReadStage reads, so the two have
 * to change together.
 */
#include "games/line_connect/model/weave/WeaveLineFormat.h"

#include <set>

#include "engine/core/Json.h"
#include "games/line_connect/model/weave/WeaveLineDefine.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"

namespace mirvel::line_connect {
namespace {

std::vector<int> ReadPoints(const Json& json, size_t count) {
    std::vector<int> points =
        json.ListOf([](const Json& point) { return point.Int(0, WeaveLineDefine::POINT_COUNT - 1); });
    // The set drops repeats, so [3, 3] has the right length but is refused, since a line needs two
    // different ends. The list itself keeps its order, which ReadMove relies on.
    if (points.size() != count || std::set(points.begin(), points.end()).size() != count)
        throw JsonError(fmt::format("{} is not {} different points", json.Dump(), count));
    return points;
}

WeaveLine ReadLine(const Json& json) {
    const std::vector<int> points = ReadPoints(json, 2);
    return {points[0], points[1]};
}

WeaveMove ReadMove(const Json& json) {
    const std::vector<int> points = ReadPoints(json, 3);
    return {{points[0], points[1]}, points[2]};
}

WeaveLineLevelData ReadStage(const Json& json) {
    return {.levelMode = json["levelMode"].Enum<WeaveLineLevelMode>(),
            .lstGoalLine = json["lstGoalLine"].ListOf(ReadLine),
            .lstInitLine = json["lstInitLine"].ListOf(ReadLine),
            .lstTips = json.Or("lstTips", Json::Array{}).ListOf(ReadMove),
            .lstGuideMask = json.Or("lstGuideMask", Json::Array{}).Ints()};
}

Result<> CheckStage(const WeaveLineLevelData& levelData) {
    if (levelData.levelMode == WeaveLineLevelMode::DOUBLE)
        return Fail("DOUBLE stages cannot be played");
    if (levelData.lstInitLine.empty() || levelData.lstGoalLine.empty())
        return Fail("it has no lines or no goal");

    // A model of its own leaves the one in play untouched. Init without the tutorial flag unlocks
    // nothing, so AddLine counts these as free moves.
    WeaveLineModel model;
    model.Init(levelData);
    for (const WeaveMove& move : levelData.lstTips) {
        // The index is looked up afresh for each move, because a move takes lines out of the group
        // and shifts those behind them.
        const int lineIndex = model.FindLineIndex(0, move.line);
        if (lineIndex == NO_LINE)
            return Fail("a stored move drags the line {}-{}, which is not there", move.line[0], move.line[1]);
        model.AddLine(0, lineIndex, move.addPoint);
    }
    // A stage without stored moves is accepted unplayed.
    if (!levelData.lstTips.empty() && !model.CheckComplete())
        return Fail("the stored moves do not end in the goal");
    return {};
}

} // namespace

Result<WeaveLineLevelData> ParseWeaveLineStage(std::string_view text) {
    Result<WeaveLineLevelData> levelData = ReadJson(text, ReadStage);
    if (!levelData)
        return levelData;
    const Result<> checked = CheckStage(*levelData);
    return checked ? levelData : checked.failure();
}

std::string ToJson(const WeaveLineLevelData& levelData) {
    const auto writeLine = [](WeaveLine line) { return Json::ArrayOf(line); };
    const auto writeMove = [](const WeaveMove& move) { return Json::Array{move.line[0], move.line[1], move.addPoint}; };
    return Json(Json::Object{{"levelMode", levelData.levelMode},
                             {"lstGoalLine", Json::ArrayOf(levelData.lstGoalLine, writeLine)},
                             {"lstInitLine", Json::ArrayOf(levelData.lstInitLine, writeLine)},
                             {"lstTips", Json::ArrayOf(levelData.lstTips, writeMove)},
                             {"lstGuideMask", Json::ArrayOf(levelData.lstGuideMask)}})
        .Dump();
}

} // namespace mirvel::line_connect

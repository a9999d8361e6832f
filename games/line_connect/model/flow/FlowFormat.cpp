/*
 * Turns the JSON of a stage into a record and back, and refuses records that could not be played
 * to a win. ReadStage takes the fields, then CheckShape and CheckAnswers look at the record
 * through a FlowBoard, the second relying on what the first has settled. The first failure ends
 * the reading. ToJson writes the keys that ReadStage reads, so the two must change together.
 */
#include "games/line_connect/model/flow/FlowFormat.h"

#include <algorithm>
#include <set>

#include "engine/core/Json.h"
#include "games/line_connect/model/flow/FlowBoard.h"
#include "games/line_connect/model/flow/FlowDefine.h"

namespace mirvel::line_connect {
namespace {

// By the number of columns from MIN_SIZE on; narrower boards have larger hexagons.
constexpr int MAX_HEXES_LINES[] = {5, 7, 7, 9, 9};

// Mode and level may be missing and then read as 0; the bridge and warp lists may be missing and
// are then empty. The upper limit of the width also keeps the look-up in MAX_HEXES_LINES within
// its five entries.
FlowLevelData ReadStage(const Json& json) {
    const auto readAnswer = [](const Json& answer) { return FlowAnswerData{answer["lstGridIndex"].Ints()}; };
    return {.mode = json.Or("mode", 0).Int(),
            .level = json.Or("level", 0).Int(),
            .levelType = json["levelType"].Enum<FlowLevelType>(),
            .width = json["width"].Int(1, FlowDefine::MAX_SIZE),
            .height = json["height"].Int(1, FlowDefine::MAX_SIZE),
            .lstGridData = json["lstGridData"].ListOf(&Json::Enum<FlowGridState>),
            .lstBridgeIndex = json.Or("lstBridgeIndex", Json::Array{}).Ints(),
            .lstWarpColumn = json.Or("lstWarpColumn", Json::Array{}).Ints(),
            .lstWarpLine = json.Or("lstWarpLine", Json::Array{}).Ints(),
            .lstAnswer = json["lstAnswer"].ListOf(readAnswer)};
}

Result<> CheckShape(const FlowBoard& board) {
    const FlowLevelData& data = board.levelData();
    const int size = board.isHexes() ? data.width : std::max(data.width, data.height);
    // The test for the smallest size must come first, as a width below 5 would index before the
    // table. A hexagonal board 6 wide may have MAX_HEXES_LINES[6 - 5] = 7 lines, so 8 are refused.
    if (size < FlowDefine::MIN_SIZE || (board.isHexes() && data.height > MAX_HEXES_LINES[size - FlowDefine::MIN_SIZE]))
        return Fail("a board of {} x {} does not fit the screen", data.width, data.height);
    // IsNormal indexes this list by cell number, so its length is settled before the bridges and
    // the answers are looked at.
    if (std::ssize(data.lstGridData) != board.gridCount())
        return Fail("{} cells are listed for a board of {}", data.lstGridData.size(), board.gridCount());
    if (board.colorCount() < 1 || board.colorCount() > FlowDefine::COLOR_COUNT)
        return Fail("there are {} colours", board.colorCount());
    for (const int bridge : data.lstBridgeIndex) {
        if (board.isHexes() || !board.IsNormal(bridge))
            return Fail("cell {} cannot be a bridge", bridge);
    }
    return {};
}

Result<> CheckPath(const FlowBoard& board, const FlowPath& path) {
    // The set drops repeats: the cells 3, 4, 3 leave 2 out of 3, and the path is refused.
    if (path.size() < 2 || std::set(path.begin(), path.end()).size() != path.size())
        return Fail("it is too short or meets itself");
    for (size_t step = 0; step < path.size(); ++step) {
        if (!board.IsNormal(path[step]) || (step > 0 && !board.IsAround(path[step - 1], path[step])))
            return Fail("it cannot go to cell {}", path[step]);
    }
    for (size_t step = 0; step < path.size(); ++step) {
        const int grid = path[step];
        const bool isInner = step > 0 && step + 1 < path.size();
        // A bridge needs a cell on either side, so it cannot be an end dot, and FlowRules counts
        // on that. On a board 5 wide, 6, 7, 8 goes straight over a bridge at 7, while 6, 7, 12
        // turns on it and is refused.
        if (board.IsBridge(grid) && !(isInner && board.IsSameDir(path[step - 1], grid, grid, path[step + 1])))
            return Fail("it does not go straight over the bridge {}", grid);
    }
    return {};
}

// Two passes over a bridge in one direction would share its neighbours, so counting is enough.
Result<> CheckAnswers(const FlowBoard& board) {
    std::vector<int> passes(board.gridCount());
    for (int color = 0; color < board.colorCount(); ++color) {
        if (const Result<> checked = CheckPath(board, board.answer(color)); !checked)
            return Fail("the answer of colour {}: {}", color, checked.error());
        // CheckPath has found these cells to be on the board, so they are valid indices.
        for (const int grid : board.answer(color))
            ++passes[grid];
    }
    for (int grid = 0; grid < board.gridCount(); ++grid) {
        // Holes must come to 0, plain cells to 1 and bridges to 2.
        if (passes[grid] != board.IsNormal(grid) + board.IsBridge(grid))
            return Fail("the answers cover cell {} {} times", grid, passes[grid]);
    }
    return {};
}

} // namespace

Result<FlowLevelData> ParseFlowStage(std::string_view text) {
    Result<FlowLevelData> levelData = ReadJson(text, ReadStage);
    if (!levelData)
        return levelData;
    // The board holds a copy, so the record itself can still be returned.
    const FlowBoard board(*levelData);
    for (const auto check : {CheckShape, CheckAnswers}) {
        if (const Result<> checked = check(board); !checked)
            return checked.failure();
    }
    return levelData;
}

std::string ToJson(const FlowLevelData& levelData) {
    const auto writeAnswer = [](const FlowAnswerData& answer) {
        return Json::Object{{"lstGridIndex", Json::ArrayOf(answer.lstGridIndex)}};
    };
    return Json(Json::Object{{"mode", levelData.mode},
                             {"level", levelData.level},
                             {"levelType", levelData.levelType},
                             {"width", levelData.width},
                             {"height", levelData.height},
                             {"lstGridData", Json::ArrayOf(levelData.lstGridData)},
                             {"lstBridgeIndex", Json::ArrayOf(levelData.lstBridgeIndex)},
                             {"lstWarpColumn", Json::ArrayOf(levelData.lstWarpColumn)},
                             {"lstWarpLine", Json::ArrayOf(levelData.lstWarpLine)},
                             {"lstAnswer", Json::ArrayOf(levelData.lstAnswer, writeAnswer)}})
        .Dump();
}

} // namespace mirvel::line_connect

/*
 * Converts stages between JSON text and records, and refuses boards and answers that break the
 * rules of the game. The format is nested: a stage holds its board and answer as JSON texts, and
 * these hold their lists as JSON texts once more. ParseStage therefore unpacks layer by layer and
 * reads the board first, because the answer is checked against it. Each ToJson must stay the
 * mirror of its parser, in key names and in nesting.
 */
#include "games/plumber/model/stage/PlumberFormat.h"

#include <map>

#include "engine/core/Json.h"

namespace mirvel::plumber {
namespace {

int ReadRotation(const Json& json) {
    const int degrees = json.Int(0, FULL_TURN - QUARTER_TURN);
    // 45 lies within the range but is refused here, which leaves 0, 90, 180 and 270.
    if (degrees % QUARTER_TURN != 0)
        throw JsonError(fmt::format("rotation {} is not in quarter turns", degrees));
    return degrees;
}

PipeData ReadPipe(const Json& json) {
    const auto type = json["pipetype"].Enum<PipeType>();
    const auto color = json["pipecolor"].Enum<PipeColor>();
    // Whatever colour is stored for an ordinary pipe is dropped, so that it starts dry.
    return {json["index"].Int(), type, IsTerminal(type) ? color : PipeColor::WHITE,
            ReadRotation(json["defaultRotation"])};
}

PlumberAnswerPath ReadPath(const Json& json) {
    return {json["nodes"].ListOf([](const Json& node) {
        return PlumberAnswerNodeData{node["position"].Int(), ReadRotation(node["rotation"])};
    })};
}

Json WritePipe(const PipeData& pipe) {
    return Json::Object{{"index", pipe.index},
                        {"pipetype", pipe.pipetype},
                        {"pipecolor", pipe.pipecolor},
                        {"defaultRotation", pipe.defaultRotation}};
}

Json WritePath(const PlumberAnswerPath& path) {
    const auto writeNode = [](const PlumberAnswerNodeData& node) {
        return Json::Object{{"position", node.position}, {"rotation", node.rotation}};
    };
    return Json::Object{{"nodes", Json::ArrayOf(path.nodes, writeNode)}};
}

// Two pipes share a cell only as a cross or as elbows in opposite corners.
bool CanShareCell(const PipeData& first, const PipeData& second) {
    // Straight pipes at 0 and 270 are 270 apart, and 270 % 180 = 90 makes a cross; at 0 and 180
    // they would lie on top of each other. Elbows at 90 and 270 fit, while at 0 and 90 they would
    // share a side.
    const int apart = ClockwiseTurn(first.defaultRotation, second.defaultRotation);
    const bool isCross = first.pipetype == PipeType::STRAIGHT && apart % HALF_TURN == QUARTER_TURN;
    const bool isDoubleElbow = first.pipetype == PipeType::KNEED && apart == HALF_TURN;
    // The two flags look at the kind of the first pipe alone, so the kinds must also be equal.
    // Starts and ends set neither flag and thus never share a cell.
    return first.pipetype == second.pipetype && (isCross || isDoubleElbow);
}

Result<> CheckBoard(const PlumberLevelData& board) {
    std::map<int, std::vector<PipeData>> cells;
    for (const PipeData& pipe : board.pipeList) {
        // Cells are numbered from 0, so a board with 5 cells per side accepts 0 to 24.
        if (pipe.index < 0 || pipe.index >= board.mapLength * board.mapLength)
            return Fail("cell {} is off the board", pipe.index);
        if (pipe.pipetype == PipeType::DEFAULT)
            return Fail("the pipe in cell {} has no kind", pipe.index);
        if (IsTerminal(pipe.pipetype) && pipe.pipecolor == PipeColor::WHITE)
            return Fail("the {} in cell {} has no colour", pipe.pipetype, pipe.index);
        std::vector<PipeData>& cell = cells[pipe.index];
        // The first pipe of a cell always fits, the second has to suit the first, and a third is
        // refused.
        if (cell.size() == 2 || (cell.size() == 1 && !CanShareCell(cell.front(), pipe)))
            return Fail("the pipes in cell {} do not fit together", pipe.index);
        cell.push_back(pipe);
    }
    for (const PipeType needed : {PipeType::START, PipeType::END}) {
        if (std::ranges::count(board.pipeList, needed, &PipeData::pipetype) == 0)
            return Fail("the board has no {}", needed);
    }
    return {};
}

Result<> CheckAnswer(const PlumberAnswerData& answer, const PlumberLevelData& board) {
    for (const PlumberAnswerPath& path : answer.pathList) {
        for (const PlumberAnswerNodeData& node : path.nodes) {
            // A node must lie in a cell that has a pipe. An answer without routes passes.
            if (std::ranges::count(board.pipeList, node.position, &PipeData::index) == 0)
                return Fail("the answer leads through cell {}, which has no pipe", node.position);
        }
    }
    return {};
}

} // namespace

Result<PlumberStage> ParseStage(std::string_view json, int mode, int level) {
    const Result<PlumberData> data = ReadJson(json, [](const Json& stage) {
        return PlumberData{stage["levelData"].String(), stage.Or("answerData", "").String()};
    });
    if (!data)
        return data.failure();
    const Result<PlumberLevelData> board = ParseLevelDataFromJson(data->levelData, mode, level);
    if (!board)
        return board.failure();
    // A board without answer data is a valid stage, but an answer that is present and broken fails
    // the whole stage below.
    if (data->answerData.empty())
        return PlumberStage{*board};
    const Result<PlumberAnswerData> answer = ParseLevelAnswerFromJson(data->answerData, mode, level);
    // CheckAnswer runs only if the answer was parsed; otherwise the parser's own failure is passed
    // on.
    if (const Result<> sound = answer ? CheckAnswer(*answer, *board) : answer.failure(); !sound)
        return sound.failure();
    return PlumberStage{*board, *answer};
}

Result<PlumberLevelData> ParseLevelDataFromJson(std::string_view json, int mode, int level) {
    // The return type is spelled out because the two returns have different types, a failure and a
    // board.
    return ReadJson(json, [&](const Json& record) -> Result<PlumberLevelData> {
        // Mode and level come from the caller; the values stored in the record are not consulted.
        PlumberLevelData board{mode, level, record["mapLength"].Int(1, PlumberDefine::MAX_MAP_LENGTH),
                               record["pipeList"].Nested().ListOf(ReadPipe)};
        if (const Result<> sound = CheckBoard(board); !sound)
            return sound.failure();
        return board;
    });
}

Result<PlumberAnswerData> ParseLevelAnswerFromJson(std::string_view json, int mode, int level) {
    return ReadJson(json, [&](const Json& record) {
        // Nested unpacks the list from its text. A record without pathList gives an answer with no
        // routes.
        return PlumberAnswerData{mode, level, record.Or("pathList", Json::Array{}).Nested().ListOf(ReadPath)};
    });
}

std::string ToJson(const PlumberLevelData& board) {
    const Json record = Json::Object{{"mapLength", std::to_string(board.mapLength)},
                                     {"level", std::to_string(board.level)},
                                     {"mode", std::to_string(board.mode)},
                                     {"pipeList", Json::ArrayOf(board.pipeList, WritePipe).Dump()}};
    return record.Dump();
}

std::string ToJson(const PlumberAnswerData& answer) {
    // Mode and level are left out, since the parser gets them from its caller.
    return Json(Json::Object{{"pathList", Json::ArrayOf(answer.pathList, WritePath).Dump()}}).Dump();
}

std::string ToJson(const PlumberData& stage) {
    // Both members are JSON texts already and go in as plain strings, so ParseStage can read them
    // back with String.
    return Json(Json::Object{{"levelData", stage.levelData}, {"answerData", stage.answerData}}).Dump();
}

} // namespace mirvel::plumber

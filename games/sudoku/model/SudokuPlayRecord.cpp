/*
 * Turns a play into JSON and back, and moves the player's cells between the record and a board.
 * Saving runs CaptureNodes and then ToJson; loading runs Parse and then RestoreNodes. Parse bounds
 * the cell indexes and digits, so RestoreNodes uses them without testing them again.
 */
#include "games/sudoku/model/SudokuPlayRecord.h"

#include <fmt/ranges.h>

#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace mirvel::sudoku {
namespace {

// Leaves the clock and the counters room to go on counting.
constexpr int MAX_COUNT = std::numeric_limits<int>::max() / 2;

DigitList ReadCandidates(const std::string& text) {
    DigitList candidates;
    // An empty text is a valid cell without notes, so it must not reach the check that refuses
    // pieces.
    if (text.empty())
        return candidates;
    for (const std::string& piece : Split(text, ',')) {
        // A piece that is not a number becomes 0, which is no digit, so one test refuses both "x"
        // and "0".
        const int digit = ParseInt(piece).value_or(0);
        if (!IsDigit(digit))
            throw JsonError("the note \"" + piece + "\" is not a digit");
        candidates.Add(digit);
    }
    return candidates;
}

SudokuPlayRecordNode ReadNode(const Json& json) {
    // A num of 0 is allowed: it stands for a cell that has no digit but may have notes.
    return {json["index"].Int(0, CELL_COUNT - 1), json["num"].Int(0, DIGITS.back()),
            ReadCandidates(json["strCandidate"].String())};
}

Json WriteNode(const SudokuPlayRecordNode& node) {
    // ReadCandidates splits at this same comma, so the two must change together.
    return Json::Object{
        {"index", node.index}, {"num", node.num}, {"strCandidate", fmt::format("{}", fmt::join(node.candidates, ","))}};
}

} // namespace

Result<SudokuPlayRecord> SudokuPlayRecord::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) {
        return SudokuPlayRecord{
            .iLevel = json["iLevel"].Int(),
            .iStage = json["iStage"].Int(),
            .iUseTime = json["iUseTime"].Int(0, MAX_COUNT),
            .iUseTipsCnt = json["iUseTipsCnt"].Int(0, MAX_COUNT),
            .resetCount = json["resetCount"].Int(0, MAX_COUNT),
            .nodes = json["nodes"].ListOf(ReadNode),
        };
    });
}

std::string SudokuPlayRecord::ToJson() const {
    const Json json = Json::Object{
        {"iLevel", iLevel},           {"iStage", iStage},         {"iUseTime", iUseTime},
        {"iUseTipsCnt", iUseTipsCnt}, {"resetCount", resetCount}, {"nodes", Json::ArrayOf(nodes, WriteNode)},
    };
    return json.Dump();
}

void SudokuPlayRecord::CaptureNodes(const Sudoku& board) {
    // Capturing again replaces the old cells instead of listing them twice.
    nodes.clear();
    for (const SudokuNode& node : board.nodes())
        if (board.CanClear(node.index))
            nodes.push_back({node.index, node.num, node.lstCandidate});
}

void SudokuPlayRecord::RestoreNodes(Sudoku& board) const {
    // Cells that the record does not list keep what the board already has.
    for (const SudokuPlayRecordNode& saved : nodes) {
        SudokuNode& node = board.GetNode(saved.index);
        if (node.isRaw)
            continue;
        node.num = saved.num;
        // IsEmpty must see the saved digit, so num is written first. A saved 5 drops its notes,
        // while a saved 0 keeps them.
        node.lstCandidate = node.IsEmpty() ? saved.candidates : DigitList{};
    }
}

} // namespace mirvel::sudoku

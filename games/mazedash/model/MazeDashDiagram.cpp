/*
 * Turns a picture of a stage into stage data, going over its cells row by row and placing items
 * with the same functions that the editor uses. Teleports are related once the second of a pair
 * turns up, and locks are tied to keys last, when all items stand. Mode and level keep their
 * defaults.
 */
#include "games/mazedash/model/MazeDashDiagram.h"

#include "games/mazedash/model/MazeDashEditTool.h"

namespace mirvel::mazedash {
namespace {

// Both in the order of the directions.
constexpr std::string_view DIRECTION_LETTERS = "RDLU";
// A symbol's place in the string is its direction's place in ALL_DIRECTIONS: '<' stands at 2, as
// does L above.
constexpr std::string_view ARROWS = ">v<^";

constexpr std::string_view PLAYERS = "12";
constexpr std::string_view TELEPORTS = "abc";

std::optional<MazeDashItemKind> KindOf(char symbol) {
    switch (symbol) {
        case 'W':
            return MazeDashItemKind::NORMAL_WALL;
        case 'B':
            return MazeDashItemKind::BREAKABLE_WALL;
        case 'K':
            return MazeDashItemKind::KEY;
        case 'L':
            return MazeDashItemKind::LOCK;
        default:
            break;
    }
    if (ARROWS.find(symbol) != ARROWS.npos)
        return MazeDashItemKind::DIRECTION;
    if (TELEPORTS.find(symbol) != TELEPORTS.npos)
        return MazeDashItemKind::TRANSFER;
    return std::nullopt;
}

} // namespace

MazeDashLevelData StageFromDiagram(const std::vector<std::string>& rows, std::string_view answer) {
    const MazeDashConfigData config = MazeDashConfigData::BuiltIn();
    // Needs at least one row and takes the width from the first. If the rows hold too few symbols
    // for that size, at() below throws.
    MazeDashLevelData stage{.rowCount = static_cast<int>(rows.size()),
                            .colCount = static_cast<int>(rows.front().size()),
                            .staAnswer = AnswerFromLetters(answer)};
    std::string symbols;
    for (const std::string& row : rows)
        symbols += row;

    for (int cell = 0; cell < stage.cellCount(); ++cell) {
        const char symbol = symbols.at(cell);
        stage.lstMapData.push_back(symbol == '#' ? MazeDashMapState::CANT_PASS : MazeDashMapState::CAN_PASS);
        const std::optional<MazeDashItemKind> kind = KindOf(symbol);
        if (!kind)
            continue;
        const auto heading =
            kind == MazeDashItemKind::DIRECTION ? ALL_DIRECTIONS[ARROWS.find(symbol)] : ALL_DIRECTIONS[0];
        MazeDashEditTool::PlaceItem(stage, cell, *config.dicItemData.Find(static_cast<unsigned>(*kind)), heading);
        // The first of a pair finds itself and is skipped. With 'a' in cells 2 and 7, cell 7 finds
        // 2 and relates both.
        if (const int first = static_cast<int>(symbols.find(symbol));
            kind == MazeDashItemKind::TRANSFER && first < cell)
            MazeDashEditTool::Relate(stage, first, cell);
    }
    // Players are ordered by digit, not by cell, and a digit that is missing adds none.
    for (const char player : PLAYERS) {
        if (const size_t start = symbols.find(player); start != symbols.npos)
            stage.lstPlayerData.push_back({static_cast<int>(start)});
    }
    MazeDashEditTool::RelateAllLockAndKey(stage, config);
    return stage;
}

MazeDashAnswer AnswerFromLetters(std::string_view letters) {
    MazeDashAnswer answer;
    // An unknown letter gives npos, which at() rejects with an exception.
    for (const char letter : letters)
        answer.push_back(ALL_DIRECTIONS.at(DIRECTION_LETTERS.find(letter)));
    return answer;
}

} // namespace mirvel::mazedash

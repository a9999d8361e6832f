/*
 * Turns game and mode values into translated titles and resource folder names. Game lookups search
 * one table that pairs each listed game with a title function and a folder. Mode titles take a
 * longer path: a translatable word in the catalogue's own mode name wins, then a fixed title by
 * position, then a lettered master title. Values that cannot be named are logged and give an empty
 * string.
 */
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"

// What games and modes are called, on the screen and in the resource folder.
namespace mirvel {
namespace {

using Text = std::string (*)();

// The title is kept as a function and called on each lookup, so the table can be constant while
// the text is still fetched at the moment it is needed.
struct GameNames {
    GameName game;
    Text title;
    std::string_view folder;
};

// Rows are found by value, so their order is free. A title may repeat while the folder differs:
// TANGRAM_CLASSIC shows the same title as TANGRAM but has the folder "TangramClassic".
constexpr GameNames GAMES[] = {
    {GameName::ONE_LINE, GameText::GAME_ONE_LINE, "OneLineStage"},
    {GameName::COLOR_FILL, GameText::GAME_COLOR_FILL, "ColorFill"},
    {GameName::PLUMBER, GameText::GAME_PLUMBER, "Plumber"},
    {GameName::MAZE_DASH, GameText::GAME_MAZE_DASH, "MazeDash"},
    {GameName::TANGRAM, GameText::GAME_TANGRAM, "Tangram"},
    {GameName::TANGRAM_SHAPES, GameText::GAME_TANGRAM_SHAPES, "TangramShapes"},
    {GameName::TANGRAM_CLASSIC, GameText::GAME_TANGRAM, "TangramClassic"},
    {GameName::ONE_LINE_EXTEND, GameText::GAME_ONE_LINE, "OneLineExtend"},
    {GameName::FLOW, GameText::GAME_FLOW, "Flow"},
    {GameName::BLOCK, GameText::GAME_BLOCK, "Block"},
    {GameName::FLOW_EXTEND, GameText::GAME_FLOW, "FlowExtend"},
    {GameName::SUDOKU, GameText::GAME_SUDOKU, "Sudoku"},
    {GameName::FILL_ONE_LINE, GameText::GAME_FILL_ONE_LINE, "FillOneLine"},
    {GameName::ESCAPE, GameText::GAME_ESCAPE, "Escape"},
    {GameName::WEAVE_LINE, GameText::GAME_WEAVE_LINE, "WeaveLine"},
    {GameName::ONE_LINE_CURVE, GameText::GAME_ONE_LINE_CURVE, "OneLineCurve"},
    {GameName::IGNIS, GameText::GAME_IGNIS, "Ignis"},
    {GameName::MOONIE, GameText::GAME_MOONIE, "Moonie"},
    {GameName::MAZE_MORE, GameText::GAME_MAZEMORE, "MazeMore"},
    {GameName::GEAR, GameText::GAME_GEAR, "Gear"},
    {GameName::SHIKAKU, GameText::GAME_SHIKAKU, "Shikaku"},
    {GameName::FOLDING_BLOCKS, GameText::GAME_FOLDING_BLOCKS, "FoldingBlocks"},
    {GameName::TRIANGLE_BLOCK, GameText::GAME_TRIANGLE_BLOCK, "TriangleBlock"},
};

// The modes below MASTER.
constexpr Text MODE_TITLES[] = {GameText::GAME_MODE_EASY,   GameText::GAME_MODE_NORMAL, GameText::GAME_MODE_HARD,
                                GameText::GAME_MODE_ELITE,  GameText::GAME_MODE_ELITE2, GameText::GAME_MODE_EXPERT,
                                GameText::GAME_MODE_EXPERT2};

// Tried from top to bottom, and the first word found is the only one replaced.
constexpr std::pair<std::string_view, Text> MODE_WORDS[] = {{"Profession", GameText::GAME_MODE_PROFESSION},
                                                            {"Bridges", GameText::GAME_MODE_FLOW_BRIDGES},
                                                            {"Hexes", GameText::GAME_MODE_FLOW_HEXES}};

// Null when the game has no row, so callers must check before they use the result.
const GameNames* FindGame(GameName game) {
    const auto names = std::ranges::find(GAMES, game, &GameNames::game);
    return names == std::end(GAMES) ? nullptr : names;
}

// A mode's own name is shown only when it holds one of the words that have a translation.
std::optional<std::string> TranslateOwnName(std::string_view name) {
    const auto holds = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    // These two words are handled together because both are replaced in one pass over the name. A
    // name such as "Classic 2" keeps its " 2" behind the translated word.
    if (holds("Classic") || holds("Shapes")) {
        const std::string classic = ReplaceAll(name, "Classic", GameText::GAME_MODE_EXTEND1());
        return ReplaceAll(classic, "Shapes", GameText::GAME_MODE_EXTEND2());
    }
    for (const auto& [word, translation] : MODE_WORDS) {
        if (holds(word))
            return ReplaceAll(name, word, translation());
    }
    return std::nullopt;
}

} // namespace

std::string LobbyUtils::GetGameName(GameName name) {
    if (const GameNames* names = FindGame(name))
        return names->title();
    Log::Warning("un handel game name!{}", name);
    return "";
}

std::string LobbyUtils::GetModeName(GameMode mode, GameName name) {
    // A negative mode must stop here, since the value is used as an array index further down.
    if (ToInt(mode) < 0) {
        Log::Warning("un handel game mode!{}", mode);
        return "";
    }
    if (auto own = TranslateOwnName(LobbyModel::inst().GetLevelInfo(mode, name).name))
        return *own;
    // The mode's value is the index, so the titles must stay in enum order with one entry for each
    // value below MASTER.
    if (mode < GameMode::MASTER)
        return MODE_TITLES[ToInt(mode)]();
    // Masters are told apart by letter: MASTER itself gets 'A', and the value two above it gets
    // 'C'.
    return GameText::GAME_MODE_MASTER() + static_cast<char>('A' + ToInt(mode) - ToInt(GameMode::MASTER));
}

std::string LobbyUtils::GetGameLevelDataFolderName(GameName gameName) {
    if (const GameNames* names = FindGame(gameName))
        return std::string(names->folder);
    Log::Error("Please set folder name of {}", gameName);
    return "";
}

} // namespace mirvel

/*
 * Names the UI packages as text constants, so that code refers to a package without spelling out
 * its folder. The values have the form that `GamePath::GetUiResUrl` takes as its package name.
 */
#pragma once

namespace mirvel {

// The folders of resources/UI.
struct UIPackageName {
    static constexpr const char* PRELOAD = "Preload";
    static constexpr const char* COMMON = "Common";
    // Not every `GameName` has a package of its own: `TANGRAM_SHAPES` and `FLOW_EXTEND`, for
    // instance, have no constant here.
    static constexpr const char* ONE_LINE = "OneLine";
    static constexpr const char* COLOR_FILL = "ColorFill";
    static constexpr const char* SUDOKU = "Sudoku";
    static constexpr const char* PLUMBER = "Plumber";
    static constexpr const char* MAZE_DASH = "MazeDash";
    static constexpr const char* TANGRAM = "Tangram";
    static constexpr const char* FLOW = "Flow";
    static constexpr const char* BLOCK = "Block";
    // The folder has two capitals though the constant is one word, so a folder name cannot be
    // derived from the constant's spelling.
    static constexpr const char* SUPERSHARE = "SuperShare";
    static constexpr const char* ESCAPE = "Escape";
    static constexpr const char* FILL_ONE_LINE = "FillOneLine";
    static constexpr const char* LOBBY = "Lobby";
    static constexpr const char* MISSION = "Mission";
    static constexpr const char* BRAIN = "Brain";
    static constexpr const char* WEAVE_LINE = "WeaveLine";
    static constexpr const char* ONE_LINE_CURVE = "OneLineCurve";
    static constexpr const char* IGNIS = "Ignis";
    static constexpr const char* MAZE_MORE = "MazeMore";
    static constexpr const char* GEAR = "Gear";
    static constexpr const char* MOONIE = "Moonie";
    static constexpr const char* SHIKAKU = "Shikaku";
    static constexpr const char* FOLDING_BLOCKS = "FoldingBlocks";
    static constexpr const char* TRIANGLE_BLOCK = "TriangleBlock";
};

} // namespace mirvel

/*
 * Turns stage text into checked level data and back, and builds stages from rows of letters.
 * ReadLevel reads the board size first, then the cells, the colours and the tutorial, and stops at
 * the first check that fails. The order matters, because each check relies on what the earlier
 * ones have settled. The tutorial is tested last by playing it on a board of its own.
 */
#include "games/grid_puzzles/model/folding/FoldingBlocksLevelData.h"

#include <cctype>
#include <map>
#include <ranges>

#include "engine/core/Json.h"
#include "games/grid_puzzles/model/folding/FoldingBlocksGameModel.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr int MAX_SIDE = 32;

Result<> CheckColors(const FoldingBlocksLevelData& level) {
    if (level.colorCount() < 1 || level.colorCount() > FoldingBlocksLevelData::MAX_COLORS)
        return Fail("{} colours", level.colorCount());
    // The game model looks up both lists by the same colour number, so they must be equally long.
    if (level.lstTipGrids.size() != level.lstStartGrids.size())
        return Fail("{} colours, but tip cells for {}", level.colorCount(), level.lstTipGrids.size());
    for (int color = 0; color < level.colorCount(); ++color) {
        // CheckStartBlocks would refuse this colour too, but with a message about cells listed
        // again.
        if (level.lstStartGrids[color].empty())
            return Fail("colour {} has no start cells", color);
    }
    return {};
}

// A colour is picked by one of its blocks, and folds about their range.
Result<> CheckStartBlocks(const FoldingBlocksLevelData& level) {
    // Replays the order in which the game model fills its grid, so the last entry for a cell wins.
    // If colour 0 starts on (0, 0) alone and colour 1 lists (0, 0) and (1, 0), both cells end up
    // with 1 and colour 0 is refused.
    std::map<std::pair<int, int>, int> holders;
    for (int color = 0; color < level.colorCount(); ++color) {
        for (const auto [x, y] : level.lstStartGrids[color])
            holders[{x, y}] = color;
    }
    for (const Cells& cells : level.lstTipGrids) {
        for (const auto [x, y] : cells)
            holders[{x, y}] = FoldingBlocksGridModel::EMPTY;
    }
    for (int color = 0; color < level.colorCount(); ++color) {
        if (std::ranges::count(holders | std::views::values, color) == 0)
            return Fail("colour {} keeps no block: each of its start cells is listed again", color);
    }
    return {};
}

// A tutorial allows no other move than its next step, so an impossible one would trap the player.
Result<> CheckGuide(const FoldingBlocksLevelData& level) {
    // Each step is really folded, so the next one is tested on the position that it leaves.
    FoldingBlocksGameModel model(level);
    for (const auto [color, direction] : level.lstGuideData) {
        if (!model.TryFold(color, direction))
            return Fail("the tutorial cannot fold colour {} {}", color, direction);
    }
    return {};
}

Result<FoldingBlocksLevelData> ReadLevel(const Json& json) {
    // The size comes first because it bounds the cells: a width of 4 allows x from 0 to 3.
    FoldingBlocksLevelData level{.width = json["width"].Int(1, MAX_SIDE), .height = json["height"].Int(1, MAX_SIDE)};
    const auto readCells = [&](const Json& cells) {
        return cells.ListOf([&](const Json& cell) {
            return Cell{cell["x"].Int(0, level.width - 1), cell["y"].Int(0, level.height - 1)};
        });
    };
    level.lstStartGrids = json["lstStartGrids"].ListOf(readCells);
    level.lstTipGrids = json["lstTipGrids"].ListOf(readCells);
    // Must pass before the tutorial is read, whose colours are bounded by colorCount() - 1.
    if (const Result<> colors = CheckColors(level); !colors)
        return colors.failure();
    if (const Result<> blocks = CheckStartBlocks(level); !blocks)
        return blocks.failure();

    // The tutorial is optional. ToJson leaves the key out when there are no steps, and this
    // default reads such a stage back.
    level.lstGuideData = json.Or("lstGuideData", Json::Array()).ListOf([&](const Json& step) {
        return FoldingBlocksGuideData{step["guideColor"].Int(0, level.colorCount() - 1),
                                      step["guideDirection"].Enum<Direction>()};
    });
    if (const Result<> guide = CheckGuide(level); !guide)
        return guide.failure();
    return level;
}

Json WriteCells(const Cells& cells) {
    return Json::ArrayOf(cells, [](Cell cell) { return Json::Object{{"x", cell.x}, {"y", cell.y}}; });
}

Json WriteStep(const FoldingBlocksGuideData& step) {
    return Json::Object{{"guideColor", step.guideColor}, {"guideDirection", step.guideDirection}};
}

} // namespace

Result<FoldingBlocksLevelData> FoldingBlocksLevelData::Parse(std::string_view text) {
    return ReadJson(text, ReadLevel);
}

std::string FoldingBlocksLevelData::ToJson() const {
    Json json = Json::Object{{"width", width},
                             {"height", height},
                             {"lstStartGrids", Json::ArrayOf(lstStartGrids, WriteCells)},
                             {"lstTipGrids", Json::ArrayOf(lstTipGrids, WriteCells)}};
    if (!lstGuideData.empty())
        json.Set("lstGuideData", Json::ArrayOf(lstGuideData, WriteStep));
    return json.Dump();
}

// The first row gives the width, so there must be at least one row and all must be equally long.
FoldingBlocksLevelData SketchLevel(const std::vector<std::string>& rows) {
    FoldingBlocksLevelData level{.width = static_cast<int>(rows[0].size()), .height = static_cast<int>(rows.size())};
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            // The text starts at the top but y counts from the bottom: of three rows, y = 0 reads
            // rows[2].
            const char mark = rows[level.height - 1 - y][x];
            if (!std::isalpha(mark))
                continue;
            auto& cellsByColor = std::isupper(mark) ? level.lstStartGrids : level.lstTipGrids;
            const size_t color = std::tolower(mark) - 'a';
            // Letters may turn up in any order. A first 'C' is colour 2 and grows the list to
            // three entries, leaving 0 and 1 empty until their letters come; the maximum keeps a
            // later 'A' from shrinking it.
            cellsByColor.resize(std::max(cellsByColor.size(), color + 1));
            cellsByColor[color].push_back({x, y});
        }
    }
    return level;
}

} // namespace mirvel::grid_puzzles

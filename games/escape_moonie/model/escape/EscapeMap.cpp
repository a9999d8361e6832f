/*
 * Reads, checks and writes a stage of the sliding-block game, and works out the cell numbers of
 * its rows and columns. Parse sorts the cells of the blocks before Check runs, and the other
 * methods lean on what Check has established, such as a single red block and no overlaps. A map
 * put together without Parse has to keep these rules itself.
 */
#include "games/escape_moonie/model/escape/EscapeMap.h"

#include <algorithm>
#include <set>

#include "engine/core/Json.h"

namespace mirvel::escape {
namespace {

constexpr int MAX_SIDE = 64;
constexpr size_t MIN_BLOCK_CELLS = 2;

EscapeCell ReadBlock(const Json& json) {
    EscapeCell block{json["idx"].Int(), json["direction"].Enum<MoveDirection>(), json["data"].Ints(),
                     json.Or("escape", false).Bool(), json.Or("isFixed", false).Bool()};
    // Ascending order lets LiesStraight test just the first and last cell against the board and
    // match the cells against a line.
    std::ranges::sort(block.data);
    return block;
}

Json WriteBlock(const EscapeCell& block) {
    return Json::Object{{"idx", block.idx},
                        {"direction", block.direction},
                        {"data", Json::ArrayOf(block.data)},
                        {"escape", block.escape},
                        {"isFixed", block.isFixed}};
}

bool LiesStraight(const EscapeMap& map, const EscapeCell& block) {
    if (block.data.size() < MIN_BLOCK_CELLS || block.data.front() < 0 || block.data.back() >= map.width * map.height)
        return false;
    const std::vector<int> line = map.Line(block.data.front(), block.direction);
    // For a horizontal block on width 6, cells 7, 8, 9 lie in the row 6 to 11 and pass; 11 and 12
    // fail, since 12 is in the next row, and 7 and 9 fail for the gap. A repeated cell fails too.
    return !std::ranges::search(line, block.data).empty();
}

Result<> Check(const EscapeMap& map) {
    std::set<int> ids;
    std::set<int> covered;
    for (const EscapeCell& block : map.cellData) {
        // A negative id could be taken for FREE_CELL in a MapInfo, and a repeated one would merge
        // two blocks there.
        if (block.idx < 0 || !ids.insert(block.idx).second)
            return Fail("the block id {} is negative or repeated", block.idx);
        if (!LiesStraight(map, block))
            return Fail("block {} is not two or more cells of the board along its axis", block.idx);
        for (const int cell : block.data) {
            if (!covered.insert(cell).second)
                return Fail("two blocks cover cell {}", cell);
        }
    }
    // This has to come before the first RedBlock() call, which dereferences its search result
    // without a test.
    if (std::ranges::count(map.cellData, true, &EscapeCell::escape) != 1)
        return Fail("there must be exactly one red block");
    const std::vector<int> line = map.Line(map.RedBlock().data.front(), map.RedBlock().direction);
    if (map.mapOut != line.front() && map.mapOut != line.back())
        return Fail("the exit {} is at neither end of the red block's line", map.mapOut);
    return {};
}

} // namespace

Result<EscapeMap> EscapeMap::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<EscapeMap> {
        EscapeMap map{json["width"].Int(1, MAX_SIDE), json["height"].Int(1, MAX_SIDE), json["mapOut"].Int(),
                      json.Or("minMove", 0).Int(), json["cellData"].ListOf(ReadBlock)};
        if (const Result<> checked = Check(map); !checked)
            return checked.failure();
        return map;
    });
}

std::string EscapeMap::ToJson() const {
    return Json(Json::Object{{"width", width},
                             {"height", height},
                             {"mapOut", mapOut},
                             {"minMove", minMove},
                             {"cellData", Json::ArrayOf(cellData, WriteBlock)}})
        .Dump();
}

const EscapeCell& EscapeMap::RedBlock() const {
    return *std::ranges::find(cellData, true, &EscapeCell::escape);
}

EscapeDirection EscapeMap::ExitSide() const {
    // The exit is at an end of the red line, so one test tells the side: on width 6, exit 17
    // leaves remainder 5 and is on the right; for a column, exit 3 is in the top row.
    if (RedBlock().direction == MoveDirection::Horizontal)
        return mapOut % width == 0 ? EscapeDirection::Left : EscapeDirection::Right;
    return mapOut < width ? EscapeDirection::Up : EscapeDirection::Down;
}

MapInfo EscapeMap::StartMapInfo() const {
    MapInfo mapInfo(width * height, FREE_CELL);
    for (const EscapeCell& block : cellData) {
        for (const int cell : block.data)
            mapInfo[cell] = block.idx;
    }
    return mapInfo;
}

std::vector<int> EscapeMap::Line(int cell, MoveDirection axis) const {
    const bool isRow = axis == MoveDirection::Horizontal;
    // On width 6, cell 15 has its row start at 12 and its column start at 3, so the lines are 12
    // to 17 and 3, 9, 15 and on.
    const int first = isRow ? cell - cell % width : cell % width;
    std::vector<int> line;
    for (int place = 0; place < (isRow ? width : height); ++place)
        line.push_back(first + place * Stride(axis));
    return line;
}

} // namespace mirvel::escape

/*
 * Reads levels from JSON or tile-map text and writes them as JSON. Both readers build the lattice
 * through MakeLattice, which checks its sides, its enclosure and that there is floor to paint.
 * Parse then checks the start and the path, while FromTileMap chooses the start itself. ToJson
 * appends the width to the cell codes, the form that Parse takes apart.
 */
#include "games/escape_moonie/model/moonie/MoonieLevelData.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace mirvel::moonie {
namespace {

constexpr size_t TILE_MAP_HEADING_LINES = 5;
constexpr size_t TILE_MAP_CLOSING_LINES = 4;
constexpr int TILE_MAP_FLOOR = 1;

Result<MoonieLattice> MakeLattice(const std::vector<int>& codes, int width) {
    const auto fits = [](int side) { return side >= MoonieLevelData::MIN_SIDE && side <= MoonieLevelData::MAX_SIDE; };
    const int count = static_cast<int>(codes.size());
    // The width is checked before it divides. 31 codes of width 6 fail because one is left over.
    if (!fits(width) || count % width != 0 || !fits(count / width))
        return Fail("{} cells make no lattice of width {}", count, width);
    MoonieLattice lattice({width, count / width});
    for (const IVec2 cell : lattice.Cells()) {
        // Codes lie row by row while Cells goes by columns, so IndexOf matches them. A code
        // outside the enum is kept as it is.
        const auto type = static_cast<LatticeType>(codes[lattice.IndexOf(cell)]);
        if (!lattice.IsInner(cell) && (type == LatticeType::CAN_WALK || type == LatticeType::PLAYER_POS))
            return Fail("the floor at {},{} is not enclosed", cell.x, cell.y);
        lattice.Set(cell, type);
    }
    // A single floor cell would be the start, which is painted from the outset.
    if (lattice.FloorCells().size() < 2)
        return Fail("there is no floor to paint");
    return lattice;
}

Result<> CheckStartAndPath(const MoonieLattice& lattice, const CellPath& path) {
    const CellPath starts = lattice.CellsOf(LatticeType::PLAYER_POS);
    if (starts.size() != 1)
        return Fail("there are {} starts", starts.size());
    // The path is optional, so an empty one passes.
    if (!path.empty() && path.front() != starts.front())
        return Fail("the path does not begin at the start");
    for (size_t index = 1; index < path.size(); ++index) {
        // The same cell twice in a row, a diagonal and a jump all give NONE.
        if (!lattice.IsFloor(path[index]) || DirectionBetween(path[index - 1], path[index]) == MoveDirection::NONE)
            return Fail("step {} of the path is not onto the floor next door", index);
    }
    return {};
}

IVec2 ReadCell(const Json& json) {
    return {json["X"].Int(), json["Y"].Int()};
}

Json WriteCell(IVec2 cell) {
    return Json::Object{{"X", cell.x}, {"Y", cell.y}};
}

} // namespace

Result<MoonieLevelData> MoonieLevelData::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<MoonieLevelData> {
        const std::vector<int> entries = json["levelData"].Ints();
        if (entries.empty())
            return Fail("there are no cells");
        // The last entry is the width: 31 numbers ending in 6 are 30 codes in 5 rows.
        const Result<MoonieLattice> lattice = MakeLattice({entries.begin(), entries.end() - 1}, entries.back());
        if (!lattice)
            return lattice.failure();
        // Without pathInfo the path is empty, and without hintType the type is 1.
        const CellPath path = json.Or("pathInfo", Json::Array()).ListOf(ReadCell);
        if (const Result<> checked = CheckStartAndPath(*lattice, path); !checked)
            return checked.failure();
        return MoonieLevelData{*lattice, path, json.Or("hintType", 1).Int()};
    });
}

Result<MoonieLevelData> MoonieLevelData::FromTileMap(std::string_view text) {
    const std::vector<std::string> lines = Split(text, '\n');
    // At least 10 lines are needed, which also keeps the unsigned subtraction below from wrapping.
    if (lines.size() <= TILE_MAP_HEADING_LINES + TILE_MAP_CLOSING_LINES)
        return Fail("there are no rows");
    std::vector<int> codes;
    for (size_t line = TILE_MAP_HEADING_LINES; line < lines.size() - TILE_MAP_CLOSING_LINES; ++line) {
        for (const std::string& field : Split(lines[line], ',')) {
            if (const std::optional<int> tile = ParseInt(field))
                codes.push_back(ToInt(*tile == TILE_MAP_FLOOR ? LatticeType::CAN_WALK : LatticeType::NO_WALK));
        }
    }
    // A row is taken to end in a comma, so its last field is no tile: five fields mean a width of
    // 4.
    const int width = static_cast<int>(Split(lines[TILE_MAP_HEADING_LINES], ',').size()) - 1;
    Result<MoonieLattice> lattice = MakeLattice(codes, width);
    if (!lattice)
        return lattice.failure();
    const CellPath floor = lattice->FloorCells();
    // Takes the lowest cell of the leftmost floor column: of (1,2), (1,4) and (2,5) it is (1,4).
    // MakeLattice has already ruled out an empty floor, for which min has no answer.
    lattice->Set(std::ranges::min(floor, {}, [](IVec2 cell) { return std::pair(cell.x, -cell.y); }),
                 LatticeType::PLAYER_POS);
    return MoonieLevelData{*lattice};
}

std::string MoonieLevelData::ToJson() const {
    std::vector<int> entries(levelData.cellCount());
    for (const IVec2 cell : levelData.Cells())
        entries[levelData.IndexOf(cell)] = ToInt(levelData.At(cell));
    entries.push_back(levelData.size().x);
    return Json(Json::Object{{"levelData", Json::ArrayOf(entries)},
                             {"pathInfo", Json::ArrayOf(pathInfo, WriteCell)},
                             {"hintType", hintType}})
        .Dump();
}

} // namespace mirvel::moonie

/*
 * Turns the JSON text of a level into a LevelData record and back. ParseLevel reads the members
 * first and then runs the checks on cells, marks and paths in turn; the first failure is what the
 * caller gets. Points are built for the path check only after the cell check has passed the grid.
 * Reading and writing share their member names and keep the difference between an absent list and
 * an empty one, so a change on one side needs its match on the other.
 */
#include "games/colorfill/model/stage/LevelFormat.h"

#include "engine/core/Json.h"
#include "games/colorfill/model/PointStruct.h"

namespace mirvel::colorfill {
namespace {

int ReadCell(const Json& json) {
    return json.Int();
}

Grid ReadGrid(const Json& json) {
    return {json["idx"].Int(), json["colorType"].Enum<ColorType>(), json["pt"].Int()};
}

// An unknown direction is kept: it restricts nothing.
Arrow ReadArrow(const Json& json) {
    return {json["idx"].Int(), static_cast<ArrowType>(json["dir"].Int())};
}

ColorFillGuideStruct ReadGuide(const Json& json) {
    return {json["guideColor"].Enum<ColorType>(), json["guideTranslation"].String()};
}

// An absent member gives no list, while the text "[]" gives an empty one. A member that is present
// but not a string throws instead of counting as absent.
template <class T>
OptionalList<T> ReadList(const Json& level, std::string_view key, T (*read)(const Json&)) {
    const Json* member = level.Find(key);
    if (!member)
        return std::nullopt;
    if (!member->IsString())
        throw JsonError(fmt::format("\"{}\" is no text", key));
    return member->Nested().ListOf(read);
}

// Takes its int by reference to fit the function pointer that WriteList expects.
Json WriteCell(const int& cell) {
    return cell;
}

Json WriteGrid(const Grid& grid) {
    return Json::Object{{"idx", grid.idx}, {"colorType", grid.colorType}, {"pt", grid.pt}};
}

Json WriteArrow(const Arrow& arrow) {
    return Json::Object{{"idx", arrow.idx}, {"dir", arrow.dir}};
}

Json WriteGuide(const ColorFillGuideStruct& step) {
    return Json::Object{{"guideColor", step.guideColor}, {"guideTranslation", step.guideTranslation}};
}

template <class T>
void WriteList(Json& level, std::string_view key, const OptionalList<T>& list, Json (*write)(const T&)) {
    // An absent list leaves its member out, so reading the text again finds it absent too.
    if (list)
        level.Set(key, Json::ArrayOf(*list, write).Dump());
}

Result<> CheckCells(const LevelData& data) {
    // Has to come first, as the loop below indexes the list by cell number. A board of 3 by 2
    // needs six entries, numbered 0 to 5 in that order.
    if (std::ssize(data.lstGridData) != data.cellCount())
        return Fail("\"gridData\" lists {} of {} cells", data.lstGridData.size(), data.cellCount());
    for (int index = 0; index < data.cellCount(); ++index) {
        const Grid& grid = data.lstGridData[index];
        if (grid.idx != index)
            return Fail("cell {} is numbered {}", index, grid.idx);
        if (grid.colorType == ColorType::NONE && grid.pt != 0)
            return Fail("hole {} lies on a path", index);
    }
    return {};
}

// Tests the range only: on a board of six cells, 5 passes and 6 is refused. A cell may carry
// several marks or be listed twice.
Result<> CheckMarks(const LevelData& data) {
    std::vector<int> marked;
    for (const auto* cells : {&data.lstUnusePoint, &data.lstKeys, &data.lstLocks, &data.lstLimitNumList})
        std::ranges::copy(ItemsOf(*cells), std::back_inserter(marked));
    // Arrows are records rather than plain numbers, so their cells are gathered separately.
    std::ranges::transform(ItemsOf(data.lstArrowList), std::back_inserter(marked), &Arrow::idx);
    for (const int cell : marked) {
        if (!data.IsCell(cell))
            return Fail("the marked cell {} is not on the board", cell);
    }
    return {};
}

Result<> CheckPaths(const LevelData& data) {
    std::vector<PointStruct> points;
    ColorPaths paths;
    if (Result<> built = CreatePointList(data, points, paths); !built)
        return built;
    for (const auto& [colour, path] : paths) {
        if (!IsUnbroken(path))
            return Fail("the {} path is broken", colour);
    }
    // A path of a single cell is painted from the start, so at least one colour must have a second
    // cell.
    if (std::ranges::none_of(points, [](const PointStruct& point) { return point.nextPoint != nullptr; }))
        return Fail("there is nothing to paint");
    for (const ColorFillGuideStruct& step : ItemsOf(data.lstGuide)) {
        // A step's colour needs a path in the solution, since the guide waits for that colour to
        // be completed.
        if (!paths.Contains(step.guideColor))
            return Fail("the guide's {} is not on the board", step.guideColor);
    }
    return {};
}

} // namespace

Result<LevelData> ParseLevel(std::string_view text, int level, int stage) {
    return ReadJson(text, [&](const Json& json) -> Result<LevelData> {
        // Some member names differ from the fields: "lockData" holds the holes, whereas "Locks"
        // holds the locks. A missing "gridData" becomes an empty list here, which CheckCells then
        // refuses because a board has at least one cell.
        const LevelData data{.level = level,
                             .stage = stage,
                             .maxCol = json["maxCol"].Int(1, ColorFillDefine::MAX_BOARD_SIDE),
                             .maxRow = json["maxRow"].Int(1, ColorFillDefine::MAX_BOARD_SIDE),
                             .lstGridData = ItemsOf(ReadList(json, "gridData", ReadGrid)),
                             .lstUnusePoint = ReadList(json, "lockData", ReadCell),
                             .lstKeys = ReadList(json, "keys", ReadCell),
                             .lstLocks = ReadList(json, "Locks", ReadCell),
                             .lstArrowList = ReadList(json, "arrow", ReadArrow),
                             .lstLimitNumList = ReadList(json, "Nums", ReadCell),
                             .lstGuide = ReadList(json, "lstGuide", ReadGuide)};
        for (const auto check : {CheckCells, CheckMarks, CheckPaths}) {
            if (const Result<> sound = check(data); !sound)
                return sound.failure();
        }
        return data;
    });
}

std::string ToJson(const LevelData& data) {
    // The record's level goes out as "classId" and its stage as "level", both as text. ParseLevel
    // reads neither and takes the two numbers from its caller.
    Json json = Json::Object{{"classId", std::to_string(data.level)},
                             {"level", std::to_string(data.stage)},
                             {"maxCol", std::to_string(data.maxCol)},
                             {"maxRow", std::to_string(data.maxRow)},
                             {"gridData", Json::ArrayOf(data.lstGridData, WriteGrid).Dump()}};
    WriteList(json, "lockData", data.lstUnusePoint, WriteCell);
    WriteList(json, "keys", data.lstKeys, WriteCell);
    WriteList(json, "Locks", data.lstLocks, WriteCell);
    WriteList(json, "arrow", data.lstArrowList, WriteArrow);
    WriteList(json, "Nums", data.lstLimitNumList, WriteCell);
    WriteList(json, "lstGuide", data.lstGuide, WriteGuide);
    return json.Dump();
}

} // namespace mirvel::colorfill

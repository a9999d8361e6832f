/*
 * Converts tangram stages between JSON and records, and judges whether one can be played. Parsing
 * is lenient: absent fields take defaults, so the editor can reopen unfinished work. CheckPlayable
 * is the strict step, going from grid and counts to polygon shapes and then to the solution, which
 * it replays through TangramModelProxy on a separate model.
 */
#include "games/tangram_block/model/tangram/TangramLevelData.h"

#include "engine/core/Json.h"
#include "games/tangram_block/model/tangram/TangramModelProxy.h"

namespace mirvel::tangram {
namespace {

constexpr int MAX_GRID_LENGTH = 100;
constexpr size_t MAX_VERTICES = 500;

Point ReadPoint(const Json& json) {
    return {json["x"].Double(), json["y"].Double()};
}

// Rings may be drawn either way round; the rules want them clockwise.
Polygon ReadPolygon(const Json& json) {
    Polygon polygon{json.Or("vertices", Json::Array()).ListOf(ReadPoint)};
    // The sign of the area tells the direction, so reversing the vertices makes the ring clockwise
    // without changing its outline.
    if (polygon.SignedArea() < 0)
        std::ranges::reverse(polygon.vertices);
    return polygon;
}

Json WritePoint(Point point) {
    return Json::Object{{"x", point.x}, {"y", point.y}};
}

Json WritePolygon(const Polygon& polygon) {
    // ReadPolygon does not look at Timestamp, so only the vertices survive a round trip.
    return Json::Object{{"vertices", Json::ArrayOf(polygon.vertices, WritePoint)}, {"Timestamp", 0}};
}

TangramLevelData ReadLevel(const Json& json) {
    if (!json.IsObject())
        throw JsonError("expected a record");
    // The struct's own initial values serve as defaults: a record without fields becomes stage 1_1
    // on a 10 by 10 grid, with no pieces.
    const TangramLevelData defaults;
    const auto list = [&](std::string_view key, auto read) { return json.Or(key, Json::Array()).ListOf(read); };
    return {.mode = json.Or("mode", defaults.mode).Int(),
            .level = json.Or("level", defaults.level).Int(),
            .lineCount = json.Or("lineCount", defaults.lineCount).Int(),
            .columnCount = json.Or("columnCount", defaults.columnCount).Int(),
            .canPlaceContainer = ReadPolygon(json.Or("canPlaceContainer", nullptr)),
            .lstHollowedPolygon = list("lstHollowedPolygon", ReadPolygon),
            .basePoint = list("basePoint", ReadPoint),
            .lstPolygon = list("lstPolygon", ReadPolygon),
            .lstStandardPos = list("lstStandardPos", ReadPoint),
            .lstGuideTransition = list("lstGuideTransition", &Json::String)};
}

// The rules shrink polygons, which works only on simple, clockwise ones.
bool IsSound(const Polygon& polygon) {
    // The limit is 200 units from the origin. The far corner of the largest grid, 100 by 100, is
    // about 141 away, so points on the grid pass.
    const auto isNear = [](Point vertex) { return glm::length(vertex) <= 2 * MAX_GRID_LENGTH; };
    // The vertex limit comes first, so IsSimple never runs on an oversized ring.
    return polygon.vertices.size() <= MAX_VERTICES && std::ranges::all_of(polygon.vertices, isNear) &&
           polygon.IsSimple() && polygon.SignedArea() > 0;
}

// Puts the pieces in place one after another, each tested against those before it. selectIndex
// doubles as the loop counter because the rules read from it which piece is being moved. In a
// tutorial stage the rules also compare the box's corner with lstStandardPos, so a piece drawn
// more than the tolerance away from the origin fails here.
Result<> CheckSolution(const TangramLevelData& level) {
    TangramModel model;
    model.levelData = level;
    const TangramModelProxy rules(model);
    for (model.selectIndex = 0; model.selectIndex < level.pieceCount(); ++model.selectIndex) {
        const Polygon piece = level.SolvedPiece(model.selectIndex);
        if (!rules.CanPlaceShape(piece))
            return Fail("piece {} cannot lie at its place in the solution", model.selectIndex);
        model.dicPlacedPolygon[model.selectIndex] = piece;
    }
    return {};
}

} // namespace

Result<TangramLevelData> TangramLevelData::Parse(std::string_view text) {
    return ReadJson(text, ReadLevel);
}

std::string TangramLevelData::ToJson() const {
    return Json(Json::Object{{"mode", mode},
                             {"level", level},
                             {"lineCount", lineCount},
                             {"columnCount", columnCount},
                             {"canPlaceContainer", WritePolygon(canPlaceContainer)},
                             {"lstHollowedPolygon", Json::ArrayOf(lstHollowedPolygon, WritePolygon)},
                             {"basePoint", Json::ArrayOf(basePoint, WritePoint)},
                             {"lstPolygon", Json::ArrayOf(lstPolygon, WritePolygon)},
                             {"lstStandardPos", Json::ArrayOf(lstStandardPos, WritePoint)},
                             {"lstGuideTransition", Json::ArrayOf(lstGuideTransition)}})
        .Dump();
}

// The order matters: CheckSolution takes a place from lstStandardPos for each piece and shrinks
// the polygons, so equal counts and sound rings must be established before it runs.
Result<> TangramLevelData::CheckPlayable() const {
    if (std::min(lineCount, columnCount) < 1 || std::max(lineCount, columnCount) > MAX_GRID_LENGTH)
        return Fail("the grid is {} by {}", columnCount, lineCount);
    if (lstPolygon.empty() || pieceCount() > MAX_PIECES || lstStandardPos.size() != lstPolygon.size())
        return Fail("there are {} pieces and {} places for them", pieceCount(), lstStandardPos.size());
    if (!IsSound(canPlaceContainer) || !std::ranges::all_of(lstHollowedPolygon, IsSound))
        return Fail("the container or a hole is no simple, clockwise polygon");
    if (!std::ranges::all_of(lstPolygon, IsSound))
        return Fail("a piece is no simple, clockwise polygon");
    return CheckSolution(*this);
}

// The placement rules use this to log a polygon that the geometry code could not handle.
std::string ToJson(const Polygon& polygon) {
    return WritePolygon(polygon).Dump();
}

} // namespace mirvel::tangram

/*
 * Converts stages of the shape-fitting game between JSON and records. Parsing reads the shapes and
 * the board, compares their lists with the stated sizes, and then plays the stored solution
 * through BlockModelProxy on a model of its own. The game's shared model is not touched. ToJson
 * writes the same keys that the reader expects.
 */
#include "games/tangram_block/model/block/BlockLevelData.h"

#include "engine/core/Json.h"
#include "games/tangram_block/model/block/BlockModelProxy.h"

namespace mirvel::block {
namespace {

constexpr int MAX_LENGTH = 32;

// A shape of width 2 and height 3 needs exactly 6 entries in lstGrid, at least one of them filled.
// Whether tipPos suits the actual board is left to CheckSolution.
BlockShapeData ReadShape(const Json& json) {
    BlockShapeData shape{.width = json["width"].Int(1, MAX_LENGTH),
                         .height = json["height"].Int(1, MAX_LENGTH),
                         .lstGrid = json["lstGrid"].Ints(),
                         .tipPos = json["tipPos"].Int(0, MAX_LENGTH * MAX_LENGTH),
                         .isReverse = json.Or("isReverse", false).Bool()};
    if (std::ssize(shape.lstGrid) != shape.width * shape.height || shape.Cells().empty())
        throw JsonError("a shape is empty or does not match its size");
    return shape;
}

Json WriteShape(const BlockShapeData& shape) {
    return Json::Object{{"width", shape.width},
                        {"height", shape.height},
                        {"lstGrid", Json::ArrayOf(shape.lstGrid)},
                        {"tipPos", shape.tipPos},
                        {"isReverse", shape.isReverse}};
}

// Lays the shapes down in tray order, testing each against those already placed, so a pair is
// compared once. The rules refer to this model and see each addition at once. Its mode and level
// stay 0, which is not the guide level, so the real placement rules apply instead of a mere
// comparison with tipPos.
Result<> CheckSolution(const BlockLevelData& level) {
    BlockModel model;
    model.levelData = level;
    const BlockModelProxy rules(model);
    for (int index = 0; index < level.shapeCount(); ++index) {
        const int tipPos = level.lstShape[index].tipPos;
        const IVec2 corner = rules.GetColumnAndLine(tipPos);
        if (!rules.CanPlaceShape(corner.x, corner.y, index))
            return Fail("shape {} cannot lie at its place in the solution", index);
        model.dicPlacedShape[index] = tipPos;
    }
    return {};
}

Result<BlockLevelData> ReadLevel(const Json& json) {
    BlockLevelData level{.levelType = json.Or("levelType", BlockLevelType::Rect).Enum<BlockLevelType>(),
                         .mapWidth = json["mapWidth"].Int(1, MAX_LENGTH),
                         .mapHeight = json["mapHeight"].Int(1, MAX_LENGTH),
                         .lstMapGrid = json["lstMapGrid"].ListOf(&Json::Enum<BlockMapGridState>),
                         .lstShape = json["lstShape"].ListOf(ReadShape),
                         .isReverse = json.Or("isReverse", false).Bool()};
    // Must precede CheckSolution, whose rules index lstMapGrid by board cell without checking its
    // length.
    if (std::ssize(level.lstMapGrid) != level.mapWidth * level.mapHeight)
        return Fail("the board does not match its size");
    if (level.lstShape.empty() || level.shapeCount() > BlockLevelData::MAX_SHAPES)
        return Fail("there are {} shapes", level.shapeCount());
    // Only square cells have rules.
    if (const Result<> solved = CheckSolution(level); !solved && level.levelType == BlockLevelType::Rect)
        return solved.failure();
    return level;
}

} // namespace

std::vector<IVec2> BlockShapeData::Cells() const {
    std::vector<IVec2> cells;
    for (int index = 0; index < std::ssize(lstGrid); ++index) {
        if (lstGrid[index] != 0)
            cells.emplace_back(index % width, index / width);
    }
    return cells;
}

Result<BlockLevelData> BlockLevelData::Parse(std::string_view text) {
    return ReadJson(text, ReadLevel);
}

std::string BlockLevelData::ToJson() const {
    return Json(Json::Object{{"levelType", levelType},
                             {"mapWidth", mapWidth},
                             {"mapHeight", mapHeight},
                             {"lstMapGrid", Json::ArrayOf(lstMapGrid)},
                             {"lstShape", Json::ArrayOf(lstShape, WriteShape)},
                             {"isReverse", isReverse}})
        .Dump();
}

} // namespace mirvel::block

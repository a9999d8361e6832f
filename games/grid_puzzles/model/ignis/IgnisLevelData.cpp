/*
 * Turns the JSON text of a stage into level data and refuses data that does not fit together.
 * ReadLevel first builds the whole structure from the small Read functions and only then checks
 * it, because the checks compare parts with one another: edges with nodes, controllers with
 * shapes, and the times of the moving shapes. CommonHundredths serves twice, here as a check and
 * later in IgnisModel, where its result becomes the period.
 */
#include "games/grid_puzzles/model/ignis/IgnisLevelData.h"

#include <limits>

#include "engine/core/Json.h"
#include "framework/types/MathTool.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr int MAX_INT = std::numeric_limits<int>::max();
// 0.29 s comes to 28.999... hundredths, and more so when it was written from a float.
constexpr double HUNDREDTHS_SLACK = 0.001;

// Members that are left out read as zero.
float Real(const Json& json, std::string_view key) {
    return json.Or(key, 0).Float();
}

Position2D Point(const Json& json, std::string_view key) {
    const Json* point = json.Find(key);
    return point ? Position2D{(*point)["x"].Float(), (*point)["y"].Float()} : Position2D{};
}

IgnisMovementData ReadMovement(const Json& json) {
    // Zero is NONE, so a shape without movement data stands still.
    return {.movementType = json.Or("movementType", 0).Enum<IgnisMovementType>(),
            .time = json.Or("time", 0).Double(),
            .distance = Real(json, "distance"),
            .angle = Real(json, "angle"),
            .endScale = Real(json, "endScale")};
}

IgnisShapeData ReadShape(const Json& json) {
    return {.id = json["id"].Int(),
            .nodesId = json["nodesId"].Ints(),
            .nodesPosX = json["nodesPosX"].ListOf(&Json::Float),
            .nodesPosY = json["nodesPosY"].ListOf(&Json::Float),
            .edgesNode1 = json["edgesNode1"].Ints(),
            .edgesNode2 = json["edgesNode2"].Ints(),
            .localPos = Point(json, "localPos"),
            .rotation = Real(json, "rotation"),
            .scale = Real(json, "scale"),
            .generatorFlame = json.Or("generatorFlame", false).Bool(),
            .secondaryLine = json.Or("secondaryLine", false).Bool(),
            .movementData = ReadMovement(json.Or("movementData", Json::Object())),
            .nonFlammable = json.Or("nonFlammable", false).Bool()};
}

IgnisHintData ReadHint(const Json& json) {
    return {.localPosition = Point(json, "localPosition"),
            .id = json.Or("id", 0).Int(),
            .parentShapeId = json.Or("parentShapeId", 0).Int(),
            .radius = Real(json, "radius"),
            .condition = json.Or("condition", 0).Int(),
            .waitingDuration = Real(json, "waitingDuration"),
            .startTime = Real(json, "startTime"),
            .endTime = Real(json, "endTime"),
            .fixScale = json.Or("fixScale", false).Bool()};
}

IgnisShapeTransformControllerData ReadController(const Json& json) {
    return {.position = Point(json, "position"),
            .shapeId = json["shapeId"].Int(),
            .type = json["type"].Enum<IgnisTransformControllerType>(),
            .requiredScale = Real(json, "requiredScale"),
            .requiredRotation = Real(json, "requiredRotation"),
            .requiredPos = Point(json, "requiredPos")};
}

// The lists must run in step, and each edge end must name exactly one node. Node ids 1, 2, 2 fail
// once an edge uses 2, since it could mean either node.
bool HasSoundGraph(const IgnisShapeData& shape) {
    const auto isNode = [&](int id) { return std::ranges::count(shape.nodesId, id) == 1; };
    return shape.nodesPosX.size() == shape.nodesId.size() && shape.nodesPosY.size() == shape.nodesId.size() &&
           shape.edgesNode1.size() == shape.edgesNode2.size() && std::ranges::all_of(shape.edgesNode1, isNode) &&
           std::ranges::all_of(shape.edgesNode2, isNode);
}

Result<IgnisLevelData> ReadLevel(const Json& json) {
    // Hints and controllers may be left out and then count as empty lists.
    IgnisLevelData level{json["numberOfFires"].Int(0, MAX_INT), json["shapes"].ListOf(ReadShape),
                         json.Or("hints", Json::Array()).ListOf(ReadHint),
                         json.Or("shapeTransformControllers", Json::Array()).ListOf(ReadController)};
    if (const auto broken = std::ranges::find_if_not(level.shapes, HasSoundGraph); broken != level.shapes.end())
        return Fail("the nodes and edges of shape {} do not fit together", broken->id);
    for (const IgnisShapeTransformControllerData& controller : level.shapeTransformControllers) {
        if (std::ranges::count(level.shapes, controller.shapeId, &IgnisShapeData::id) == 0)
            return Fail("a controller names the unknown shape {}", controller.shapeId);
    }
    // Only a failure matters here; IgnisModel works out the period again from the accepted data.
    if (const Result<int> period = level.CommonHundredths(); !period)
        return period.failure();
    return level;
}

} // namespace

Result<IgnisLevelData> IgnisLevelData::Parse(std::string_view text) {
    return ReadJson(text, ReadLevel);
}

// Folds the times into one multiple: 1.5 s and 1 s are 150 and 100 hundredths and give 300.
Result<int> IgnisLevelData::CommonHundredths() const {
    int common = 0;
    for (const IgnisShapeData& shape : shapes) {
        if (shape.movementData.movementType == IgnisMovementType::NONE)
            continue;
        const double exact = shape.movementData.time * 100 + HUNDREDTHS_SLACK;
        // Written as a negation so that NaN fails too. The upper bound has to be tested before the
        // cast, which is undefined for a value that int cannot hold.
        if (!(exact >= 1 && exact <= MAX_INT))
            return Fail("shape {} moves in {} s", shape.id, shape.movementData.time);
        const int hundredths = static_cast<int>(exact);
        // Tests by division, before the multiple could overflow: with 150 and 100 the gcd is 50,
        // and 3 is compared with MAX_INT / 100. On the first pass common is 0 and the gcd is
        // hundredths itself, so the test passes.
        if (common / std::gcd(common, hundredths) > MAX_INT / hundredths)
            return Fail("the movements' common period is too long");
        // Zero means that no movement has been counted yet, and 1 takes its place because it
        // leaves the other number unchanged.
        common = MathTool::CalculateLCM(std::max(common, 1), hundredths);
    }
    return common;
}

} // namespace mirvel::grid_puzzles

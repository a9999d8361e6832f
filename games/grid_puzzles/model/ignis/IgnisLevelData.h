#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "framework/types/Position.h"

namespace mirvel::grid_puzzles {

// Stage files hold these numbers.
enum class IgnisMovementType { NONE, PING_PONG, SCALE };
enum class IgnisTransformControllerType { MOVE, SCALE, ROTATE };

struct IgnisMovementData {
    IgnisMovementType movementType = IgnisMovementType::NONE;
    double time = 0; // Seconds, one way.
    float distance = 0;
    float angle = 0;
    float endScale = 0;
};

// A graph of lines. The node lists run in parallel, and so do the edge lists, which hold node ids.
struct IgnisShapeData {
    int id = 0;
    std::vector<int> nodesId;
    std::vector<float> nodesPosX;
    std::vector<float> nodesPosY;
    std::vector<int> edgesNode1;
    std::vector<int> edgesNode2;
    Position2D localPos;
    float rotation = 0;
    float scale = 0;
    bool generatorFlame = false;
    bool secondaryLine = false;
    IgnisMovementData movementData;
    bool nonFlammable = false;
};

struct IgnisHintData {
    Position2D localPosition;
    int id = 0;
    int parentShapeId = 0;
    float radius = 0;
    int condition = 0;
    float waitingDuration = 0;
    float startTime = 0;
    float endTime = 0;
    bool fixScale = false;
};

struct IgnisShapeTransformControllerData {
    Position2D position;
    int shapeId = 0;
    IgnisTransformControllerType type = IgnisTransformControllerType::MOVE;
    float requiredScale = 0;
    float requiredRotation = 0;
    Position2D requiredPos;
};

struct IgnisLevelData {
    // Refuses a broken graph, a controller of no shape, and movements that have no common period.
    static Result<IgnisLevelData> Parse(std::string_view text);

    // The least common multiple of the movements' times, each cut to hundredths of a second; 0 when nothing moves.
    // Fails for a time below one hundredth, and for a multiple too large to hold.
    Result<int> CommonHundredths() const;

    int numberOfFires = 0;
    std::vector<IgnisShapeData> shapes;
    std::vector<IgnisHintData> hints;
    std::vector<IgnisShapeTransformControllerData> shapeTransformControllers;
};

} // namespace mirvel::grid_puzzles

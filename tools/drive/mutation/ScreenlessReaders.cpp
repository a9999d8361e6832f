// The stage formats of the games that have no screen and no shipped stages. What is accepted goes through their rules.
#include "engine/system/Resources.h"
#include "games/grid_puzzles/model/gear/GearGameModel.h"
#include "games/grid_puzzles/model/ignis/IgnisModel.h"
#include "games/grid_puzzles/model/shikaku/ShikakuGameModel.h"
#include "games/mazedash/model/data/MazeMoreLevelData.h"
#include "tools/drive/mutation/Reader.h"

namespace mirvel::drive {
namespace {

using namespace grid_puzzles;

// The five gears have five different types and three sizes. Only the first and the last carry a
// targetSpeed, so the sample also covers its absence.
constexpr const char* GEAR_STAGE = R"({"lstGearData":[{"size":1,"type":3,"targetSpeed":30,"position":{"x":0,"y":0}},
{"size":1,"type":1,"position":{"x":1.2,"y":0}},{"size":0,"type":7,"position":{"x":0,"y":1.1}},
{"size":2,"type":0,"position":{"x":-1.4,"y":0}},{"size":1,"type":8,"targetSpeed":30,"position":{"x":2.4,"y":0}}]})";

void ReadGear(Player&, const Sample& input) {
    const auto stage = GearLevelData::Parse(input.text);
    if (!Accepted(stage))
        return;
    GearGameModel& model = GearGameModel::inst();
    // Init works on the stage held by the model, so the stage has to be set first.
    model.levelData = *stage;
    model.Init({});
    // Takes up each movable gear in turn, as a player would, and refreshes the places open to it
    // before the links, so odd sizes and positions reach both calculations.
    for (GearGearModel* gear : GearGameModel::Gears(model.lstOperableGear)) {
        model.currPickUpGear = gear;
        model.RefreshCanPlacePickUpGear();
        model.RefreshLinkState();
    }
    // The model is shared by all inputs, so it is cleared before the next stage arrives.
    model.Dispose();
}

// The second shape leaves out localPos, scale and generatorFlame, and its movement has an endScale
// where the first has a distance and an angle. The hint refers to shape 1 and the controller to
// shape 2, so a changed id can break either link.
constexpr const char* IGNIS_STAGE = R"({"numberOfFires":2,"shapes":[{"id":1,"nodesId":[1,2,3],"nodesPosX":[0,1,1.5],
"nodesPosY":[0,0,2],"edgesNode1":[1,2],"edgesNode2":[2,3],"localPos":{"x":1,"y":-1},"scale":1,"generatorFlame":true,
"movementData":{"movementType":1,"time":1.5,"distance":2,"angle":90}},{"id":2,"nodesId":[4,5],"nodesPosX":[0,1],
"nodesPosY":[0,1],"edgesNode1":[4],"edgesNode2":[5],"movementData":{"movementType":2,"time":0.29,"endScale":2}}],
"hints":[{"localPosition":{"x":0,"y":0},"id":1,"parentShapeId":1,"radius":0.3,"startTime":1,"endTime":2}],
"shapeTransformControllers":[{"position":{"x":0,"y":1},"shapeId":2,"type":2,"requiredRotation":45}]})";

void ReadIgnis(Player&, const Sample& input) {
    const auto stage = IgnisLevelData::Parse(input.text);
    if (!Accepted(stage))
        return;
    // Replaces the stage of the shared model. Only a stage that parsed gets this far, so a refused
    // input leaves the previous one in place.
    IgnisModel::inst().levelData = *stage;
    IgnisModel::inst().Init(true);
}

// The three tip lists have three cells each and together cover the nine cells of the 3 by 3 board
// once. Each target has a different type, and only the one of type 2 names a shape.
constexpr const char* SHIKAKU_STAGE = R"({"width":3,"height":3,"lstTargetGrid":[
{"type":2,"shapeIndex":0,"targetGridPos":{"line":0,"column":0},"gridPos":{"line":0,"column":0},
"lstTipGrid":[{"line":0,"column":0},{"line":1,"column":0},{"line":1,"column":1}]},
{"type":0,"number":3,"gridPos":{"line":0,"column":2},
"lstTipGrid":[{"line":0,"column":1},{"line":0,"column":2},{"line":1,"column":2}]},
{"type":1,"gridPos":{"line":2,"column":1},
"lstTipGrid":[{"line":2,"column":0},{"line":2,"column":1},{"line":2,"column":2}]}],
"lstGuideData":[[{"line":1,"column":0}]]})";

// A missing resource gives an empty text instead of an error here; it is left to the parser to
// accept or refuse that.
std::string ShippedShapes() {
    return Resources::LoadText("bundle/Shikaku/ShapeData").value_or("");
}

void ReadShikaku(Player&, const Sample& input) {
    ShikakuGameModel& model = ShikakuGameModel::inst();
    // The shapes are loaded once and kept for later inputs. They have to be there before the stage
    // is parsed, because the parser takes them as an argument.
    if (model.lstShapeData.empty())
        model.lstShapeData = *ShikakuShapeData::ParseList(ShippedShapes());
    const auto stage = ShikakuLevelData::Parse(input.text, model.lstShapeData);
    if (!Accepted(stage))
        return;
    model.levelData = *stage;
    model.Init({});
    // Goes over the parsed stage and not the model's copy, so that nothing the calls below do to
    // the model can disturb the loop.
    for (const ShikakuTargetGridData& target : stage->lstTargetGrid) {
        ShikakuPositions changed;
        model.currSelectColor = 0;
        model.FillSelectColor(model.At(target.lstTipGrid.back()), changed);
        model.Tip();
    }
    model.Reset();
    model.Dispose();
}

// The trap's startPon has only an x and its endPon an x and a highType, so positions with absent
// fields are part of a sound input. This stage is parsed and not played.
constexpr const char* MAZE_MORE_STAGE = R"({"width":4,"height":5,"botnIndex":[1,2],"endIndex":[3,4],"OnMask":1,
"mazeMapData":[{"start":[0,1],"end":[1,1]}],"MonstersData":[{"x":2,"y":2}],"IceFloorData":[{"x":1,"y":3,"type":1}],
"TrapsDatas":[{"direction":"up","startPon":{"x":1},"endPon":{"x":1,"highType":2},"intervalTime":2,"speed":1.5}],
"PassPath":[{"x":3,"y":2},{"x":3,"y":3}]})";

// The shipped shapes are loaded when the table is built, so resources must be readable by the time
// AllReaders is called. They serve here as an input to be changed, while ReadShikaku uses them
// unchanged.
std::vector<Reader> Table() {
    return {
        {.name = "stage/GEAR", .samples = Texts({GEAR_STAGE}), .read = ReadGear},
        {.name = "stage/IGNIS", .samples = Texts({IGNIS_STAGE}), .read = ReadIgnis},
        {.name = "stage/SHIKAKU", .samples = Texts({SHIKAKU_STAGE}), .read = ReadShikaku},
        {.name = "stage/MAZE_MORE",
         .samples = Texts({MAZE_MORE_STAGE}),
         .read = [](Player&, const Sample& input) { Accepted(mazedash::MazeMoreLevelData::FromJson(input.text)); }},
        {.name = "table/bundle/Shikaku/ShapeData",
         .samples = Texts({ShippedShapes()}),
         .read = [](Player&, const Sample& input) { Accepted(ShikakuShapeData::ParseList(input.text)); }},
    };
}

const bool registered = RegisterReaders(Table);

} // namespace
} // namespace mirvel::drive

/*
 * Checks what the maze formats accept and what they write back, for stages, for the configuration
 * and for the nested MazeMore records. Refusals come in two stages: FromJson rejects text that is
 * malformed, and Load rejects a readable stage that cannot be played. The refusal tests change one
 * member of a sound document at a time, so the change is what causes the failure.
 */
#include "engine/core/Json.h"
#include "games/mazedash/model/MazeDashFiles.h"
#include "games/mazedash/model/data/MazeMoreLevelData.h"
#include "tests/games/mazedash/MazeDashTest.h"

namespace mirvel::mazedash {
namespace {

using Format = MazeDashTest;

// The lists and dictionaries are JSON text inside strings, and each item is text once more inside
// its dictionary, which is why the quotes are escaped up to three deep. Item 3 stands before item
// 1 on purpose, to show that the order is kept.
constexpr std::string_view STAGE =
    R"({"mode":2,"level":7,"rowCount":2,"colCount":2,)"
    R"("lstDecoration":"[{\"decorationType\":1,\"decorationPos\":{\"x\":0.5,\"y\":2.5}}]","lstMapData":"[0,0,1,0]",)"
    R"("dicItemData":"{\"3\":\"{\\\"itemId\\\":6,\\\"lstItemEffectParam\\\":[[0,1,2,3],[]]}\",)"
    R"(\"1\":\"{\\\"itemId\\\":5,\\\"lstItemEffectParam\\\":[[]]}\"}",)"
    R"("playerColorIndex":4,"lstPlayerData":"[{\"initIndex\":0}]","dicPosRelation":"{\"3\":\"[1]\"}",)"
    R"("lstAnswer":"[0,1]"})";

// Replaces one member of a document that must itself be valid JSON, as the parse result is used
// unchecked.
std::string With(std::string_view document, std::string_view member, Json value) {
    Json json = *Json::Parse(document);
    json.Set(member, std::move(value));
    return json.Dump();
}

TEST_F(Format, AStageKeepsItsOrderAndIsWrittenAsItWasRead) {
    const auto stage = MazeDashLevelData::FromJson(STAGE);
    ASSERT_TRUE(stage) << stage.error();
    EXPECT_EQ(stage->ToJson(), STAGE);
    ASSERT_TRUE(model.Load(*stage));
    // The model keeps the order of the file and does not sort the items by cell.
    EXPECT_THAT(model.lstItem, ElementsAre(3, 1));
    EXPECT_THAT(model.staAnswer, ElementsAre(RIGHT, DOWN));
}

TEST_F(Format, AMalformedStageIsRefused) {
    // The board has four cells, so three map entries are too few and cell 4 is outside. 1 << 30
    // rows of two columns would make 2^31 cells, one more than a 32-bit int can hold. The object
    // for dicItemData and the bare list in dicPosRelation have sensible contents, but they are not
    // wrapped in text as the format demands.
    const std::pair<const char*, Json> CASES[] = {
        {"mode", nullptr},
        {"colCount", 0},
        {"rowCount", 1 << 30},
        {"lstMapData", "[0,0,0]"},
        {"lstMapData", "[0,0,0,2]"},
        {"dicItemData", Json::Object{}},
        {"dicPosRelation", R"({"3":[1]})"},
        {"dicPosRelation", R"({"x":"[1]"})"},
        {"dicPosRelation", R"({"3":"[4]"})"},
        {"lstPlayerData", R"([{"initIndex":-1}])"},
        {"lstAnswer", "[4]"},
        {"lstAnswer", "[0,"},
    };
    for (const auto& [member, value] : CASES)
        EXPECT_FALSE(MazeDashLevelData::FromJson(With(STAGE, member, value))) << member << " " << value.Dump();
}

TEST_F(Format, AnUnplayableStageLeavesTheModelAsItWas) {
    using Stage = MazeDashLevelData;
    const Stage sound = StageFromDiagram({"1va", "#Wa"}, "R");
    // The cells are numbered along the rows: 1 is the arrow, 2 and 5 are the teleports, 3 is a
    // hole and 4 a wall. Resizing to two players puts the second on the first one's start cell 0,
    // and the changed relation leads a teleport to the wall.
    const std::pair<const char*, void (*)(Stage&)> CASES[] = {
        {"unknown kind", [](Stage& stage) { stage.dicItemData[1].itemId = 9; }},
        {"parameter list", [](Stage& stage) { stage.dicItemData[1].lstItemEffectParam.pop_back(); }},
        {"points nowhere", [](Stage& stage) { stage.dicItemData[1].lstItemEffectParam[1] = {-1}; }},
        {"no player", [](Stage& stage) { stage.lstPlayerData.clear(); }},
        {"start cell 0", [](Stage& stage) { stage.lstPlayerData.resize(2); }},
        {"start cell 3", [](Stage& stage) { stage.lstPlayerData = {{3}}; }},
        {"teleport", [](Stage& stage) { stage.dicPosRelation[2] = {4}; }},
        {"colour", [](Stage& stage) { stage.playerColorIndex = 5; }},
        {"answer", [](Stage& stage) { stage.staAnswer.clear(); }},
    };
    ASSERT_TRUE(model.Load(sound));
    for (const auto& [complaint, spoil] : CASES) {
        Stage stage = sound;
        spoil(stage);
        const Result<> loaded = model.Load(stage);
        // The message can be read only from a failed result, so the test stops here if the stage
        // was loaded.
        ASSERT_FALSE(loaded) << complaint;
        EXPECT_THAT(loaded.error(), HasSubstr(complaint));
        // A refused stage must leave nothing behind, so Load has to finish its checks before it
        // replaces the stage.
        EXPECT_EQ(model.levelData, sound);
    }
}

TEST_F(Format, TheShippedConfigurationIsTheBuiltInOne) {
    const auto shipped = MazeDashFiles::LoadConfigData();
    ASSERT_TRUE(shipped) << shipped.error();
    // The file and the constants in the code describe the same settings, so a change to one must
    // be made to the other as well.
    EXPECT_EQ(*shipped, MazeDashConfigData::BuiltIn());
}

TEST_F(Format, AConfigurationThatWouldStallPlayIsRefused) {
    // The text comes from a valid configuration, so the zero is the one thing wrong with it.
    const std::string sound = model.configData.ToJson();
    for (const char* member : {"moveTime", "tipStep", "dicItemData"})
        EXPECT_FALSE(MazeDashConfigData::FromJson(With(sound, member, 0))) << member;
}

TEST(MazeMoreFormat, ReadsNestedRecordsAndKeepsDefaultsForTheRest) {
    const auto stage = MazeMoreLevelData::FromJson(R"({"width": 4, "botnIndex": [1, 2],
        "mazeMapData": [{"start": [0, 1], "end": [1, 1]}], "PassPath": [{"x": 3, "y": 2}],
        "TrapsDatas": [{"direction": "up", "endPon": {"x": 1, "highType": 2}, "speed": 1.5}]})");
    ASSERT_TRUE(stage) << stage.error();
    EXPECT_EQ(stage->width, 4);
    EXPECT_THAT(stage->botnIndex, ElementsAre(1, 2));
    EXPECT_THAT(stage->mazeMapData.at(0).end, ElementsAre(1, 1));
    EXPECT_EQ(stage->PassPath.at(0).y, 2);
    EXPECT_EQ(stage->TrapsDatas.at(0).endPon.highType, 2);
    EXPECT_EQ(stage->TrapsDatas.at(0).speed, 1.5);
    // A member that the text leaves out keeps its default, but one of the wrong type makes the
    // whole stage fail, as below.
    EXPECT_THAT(stage->MonstersData, IsEmpty());
    EXPECT_FALSE(MazeMoreLevelData::FromJson(R"({"PassPath": 3})"));
    EXPECT_FALSE(MazeMoreLevelData::FromJson("[]"));
}

} // namespace
} // namespace mirvel::mazedash

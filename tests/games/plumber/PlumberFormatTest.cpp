/*
 * Checks how a stage text is read into a board and its optional answer, and which texts are turned
 * down. Board and answer are JSON texts inside a JSON text; StageWith nests them, so a case names
 * just the pipes that matter to it.
 */
#include <gmock/gmock.h>

#include "games/plumber/model/stage/PlumberFormat.h"

#include "tests/games/plumber/PlumberTestBoard.h"

namespace mirvel::plumber {
namespace {

// A start and an end in the top row, with whatever else is given.
std::string StageWith(std::vector<PipeData> more, const std::string& answer = "", int length = 3) {
    // The two go in front, so the given pipes start at index 2. They supply the start and the end
    // that a board needs, which leaves a case with the fault it describes.
    more.insert(more.begin(), {Pipe(START, 0, 270, RED), Pipe(END, 1, 90, RED)});
    return ToJson(PlumberData{ToJson(PlumberLevelData{9, 9, length, more}), answer});
}

TEST(PlumberFormat, ReadsNestedTextsAndTakesItsNumbersFromTheRequest) {
    const std::string answer = R"({"pathList":"[{\"nodes\":[{\"position\":4,\"rotation\":180}]}]"})";
    const Result<PlumberStage> stage = ParseStage(StageWith({Pipe(KNEED, 4, 90, BLUE)}, answer), 2, 7);
    ASSERT_TRUE(stage) << stage.error();
    // The text carries 9 and 9, but the 2 and 7 of the call win.
    EXPECT_THAT(stage->board, testing::FieldsAre(2, 7, 3, testing::SizeIs(3)));
    // BLUE is dropped, since an ordinary pipe begins without water.
    EXPECT_THAT(stage->board.pipeList[2], testing::FieldsAre(4, KNEED, WHITE, 90));
    EXPECT_THAT(stage->answer->pathList.at(0).nodes, testing::ElementsAre(PlumberAnswerNodeData{4, 180}));

    const Result<PlumberStage> withoutAnswer = ParseStage(StageWith({}), 1, 1);
    ASSERT_TRUE(withoutAnswer);
    EXPECT_FALSE(withoutAnswer->answer);
}

TEST(PlumberFormat, RefusesWhatCannotBePlayed) {
    // A length of 3 gives cells 0 to 8, so 9 is the first one off the board. Two elbows fit in one
    // cell when they are half a turn apart, and 0 and 90 are not.
    const std::pair<const char*, std::string> cases[]{
        {"no JSON", "{"},
        {"no board", ToJson(PlumberData{})},
        {"no pipe list", ToJson(PlumberData{R"({"mapLength":5})"})},
        {"no start", ToJson(PlumberData{R"({"mapLength":5,"pipeList":"[]"})"})},
        {"a length that is no number", ToJson(PlumberData{R"({"mapLength":"five","pipeList":"[]"})"})},
        {"too large", StageWith({}, "", 10)},
        {"off the board", StageWith({Pipe(KNEED, 9, 0)})},
        {"no kind", StageWith({Pipe(DEFAULT, 4, 0)})},
        {"an odd rotation", StageWith({Pipe(KNEED, 4, 45)})},
        {"a negative rotation", StageWith({Pipe(KNEED, 4, -90)})},
        {"a colourless end", StageWith({Pipe(END, 4, 0)})},
        {"a pipe beside a start", StageWith({Pipe(STRAIGHT, 0, 0)})},
        {"elbows that overlap", StageWith({Pipe(KNEED, 4, 0), Pipe(KNEED, 4, 90)})},
        {"three pipes", StageWith({Pipe(STRAIGHT, 4, 0), Pipe(STRAIGHT, 4, 90), Pipe(STRAIGHT, 4, 270)})},
        {"an answer through an empty cell", StageWith({}, ToJson(PlumberAnswerData{.pathList = {{{{5, 0}}}}}))},
    };
    for (const auto& [story, text] : cases)
        EXPECT_FALSE(ParseStage(text, 1, 1)) << story;
}

} // namespace
} // namespace mirvel::plumber

/*
 * Runs the level editor's tools on drawn boards and on stage files in a temporary folder: the
 * search for an answer, the default item parameters and relations, new drafts, and saving. The
 * fixture points MazeDashFiles at its folder before a test body runs, so Save and the tools read
 * and write there. The search works on the shared model and leaves its answer in model.levelData.
 */
#include "engine/system/Files.h"
#include "games/mazedash/model/MazeDashEditTool.h"
#include "games/mazedash/model/MazeDashFiles.h"
#include "tests/games/mazedash/MazeDashTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace mirvel::mazedash {
namespace {

class Editing : public MazeDashTest {
protected:
    Editing() { MazeDashFiles::SetFolder(folder.path()); }

    void Save(int level, const Rows& rows) {
        MazeDashLevelData stage = StageFromDiagram(rows);
        stage.level = level;
        ASSERT_TRUE(MazeDashFiles::SaveLevelData(stage));
    }

    TempFolder folder;
};

TEST_F(Editing, TheSearchStoresTheFirstAnswerInDirectionOrder) {
    // Right is tried before down, so the open square gives RDL although DRU would also cover it. A
    // swipe that only breaks a wall belongs to the answer too, hence RR. With two players DU works
    // because each swipe moves the one that has room.
    const std::pair<Rows, std::string> CASES[] = {
        {{"1.."}, "R"},  {{"1.", ".."}, "RDL"}, {{"...", "##.", "1.."}, "RUL"},
        {{"1B."}, "RR"}, {{"1L", "K."}, "DRU"}, {{"1#.", ".#2"}, "DU"},
        {{".1."}, ""},   {{"1#."}, ""},
    };
    for (const auto& [rows, answer] : CASES) {
        SCOPED_TRACE(rows.front());
        // The old answer UUU shows that a failed search empties the stored answer instead of
        // leaving it.
        Start(rows, "UUU");
        EXPECT_EQ(MazeDashEditTool::GenerateAnswer(), !answer.empty());
        EXPECT_EQ(model.levelData.staAnswer, AnswerFromLetters(answer));
    }
}

TEST_F(Editing, TheSearchEndsWhenAnItemReactsForEver) {
    // Walls that react to every knock make all four swipes valid without changing the board.
    model.configData.dicItemData[1].lstItemEffectData.push_back(
        {MazeDashItemEffect::NONE, MazeDashItemTriggerCondition::COLLISION});
    MazeDashLevelData stage = StageFromDiagram({".W.......", "W1W......", ".W......."});
    // An item needs one parameter list for each effect of its kind, and the walls have just gained
    // an effect.
    for (auto& [cell, item] : stage.dicItemData)
        item.lstItemEffectParam.emplace_back();
    Start(stage);
    // The player is walled in on four sides, so swipes lead back to the same board. The search has
    // to recognise it and give up.
    EXPECT_FALSE(MazeDashEditTool::GenerateAnswer());
}

TEST_F(Editing, ItemsGetTheirParametersAndLocksAllTheKeys) {
    MazeDashLevelData stage = StageFromDiagram({"vLLKKK"});
    EXPECT_THAT(stage.dicItemData[0].lstItemEffectParam, ElementsAre(Cells{ToInt(UP)}, Cells{ToInt(DOWN)}, Cells{}));

    // Relations are stored under the lock, with its keys as the values. This removes key 4 from
    // lock 1.
    MazeDashEditTool::Unrelate(stage, 4, 1);
    EXPECT_THAT(stage.dicPosRelation[1], ElementsAre(3, 5));
    MazeDashEditTool::RelateAllLockAndKey(stage, model.configData);
    // The key that was lacking is added at the end, and the keys already there keep their places.
    EXPECT_THAT(stage.dicPosRelation[1], ElementsAre(3, 5, 4));
    EXPECT_THAT(stage.dicPosRelation[2], ElementsAre(3, 4, 5));
    EXPECT_FALSE(stage.dicPosRelation.Contains(3));
}

TEST_F(Editing, ANewDraftSavesAndReadsBackButAnImpossibleOneIsRefused) {
    const auto draft = MazeDashEditTool::NewLevel(3, 9, {.rowCount = 2, .colCount = 3, .playerCount = 2});
    ASSERT_TRUE(MazeDashFiles::SaveLevelData(*draft));
    EXPECT_EQ(*MazeDashFiles::ReadLevelData(3, 9, model.configData), *draft);

    // In turn these have no rows, too many cells, no player, and five players for four cells.
    for (const MazeDashEditTool::Shape shape :
         {MazeDashEditTool::Shape{0, 3, 1}, {3, 100'000, 1}, {2, 2, 0}, {2, 2, 5}})
        EXPECT_FALSE(MazeDashEditTool::NewLevel(1, 1, shape));
}

TEST_F(Editing, AFailedWriteIsReported) {
    ASSERT_TRUE(WriteFile(folder.path() / "file", ""));
    // The folder is now an ordinary file, so nothing can be created below it.
    MazeDashFiles::SetFolder(folder.path() / "file");
    EXPECT_FALSE(MazeDashFiles::SaveLevelData(StageFromDiagram({"1."})));
    EXPECT_FALSE(MazeDashFiles::SaveConfigData(model.configData));
}

TEST_F(Editing, GeneratingAllAnswersSkipsMissingFilesAndCountsBadOnes) {
    Save(1, {".1."});
    Save(3, {"..1"});
    ASSERT_TRUE(WriteFile(folder.path() / "2_1.json", "damaged"));

    const LogCapture log;
    // The array gives the number of levels for each leading number of the file names, so 1_1 to
    // 1_3 and 2_1 are visited. 1_2 does not exist and is skipped, 1_1 has no answer and 2_1 cannot
    // be read, which makes two failures.
    EXPECT_EQ(MazeDashEditTool::GenerateAllAnswers(std::array{3, 1}), 2);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("1_1生成失败!"), HasSubstr("2_1生成失败!")));
    EXPECT_THAT(MazeDashFiles::ReadLevelData(1, 3, model.configData)->staAnswer, ElementsAre(LEFT));
    // A file that could not be read must not be overwritten.
    EXPECT_EQ(*ReadFile(folder.path() / "2_1.json"), "damaged");
}

} // namespace
} // namespace mirvel::mazedash

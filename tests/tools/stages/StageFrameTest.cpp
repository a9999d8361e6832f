/*
 * Exercises the stage tool from drafts to packs, and the grid helpers beside it. NumberMaker puts
 * plain integers in place of a real game, so the generator, the checker and the pack import run on
 * stages whose difficulty can be read off. Stage ids are pairs of mode and number, written 2_1 in
 * faults and file names. Grid cells count row by row, so a 3 by 2 grid has 0 to 2 in its first
 * row.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/system/Files.h"
#include "tools/stages/frame/Checker.h"
#include "tools/stages/frame/Generator.h"
#include "tools/stages/grid/GridSearch.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A stage is a number, which is also its difficulty. The two modes' drafts overlap by half.
class NumberMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        return {.game = GameName::GEAR,
                .folder = "Numbers",
                .modes = 2,
                .stagesPerMode = 5,
                .lessons = {{2, 1}},
                .kinds = {"tens"},
                .draftsPerStage = 10};
    }
    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        // Band 0 draws from 1000 up to 3000 and band 1 from 2000 up to 4000, so both can draw the
        // same number.
        return std::to_string(slot.band * secondModeOffset + random.Range(1000, 3000));
    }
    Result<std::string> Lesson(StageId, Random&) const override { return std::string("1"); }
    Result<StageFacts> Inspect(StageId, const std::string& text) const override {
        const std::optional<int> number = ParseInt(text);
        if (!number)
            return Fail("no number");
        return StageFacts{static_cast<double>(*number), text, {*number % 10 == 0 ? "tens" : "plain"}};
    }

    int secondModeOffset = 1000;
};

TEST(StageGenerator, MakesTheSameFaultlessRampFromOverlappingPools) {
    const NumberMaker maker;
    const Result<StageTexts> texts = GenerateStages(maker);
    ASSERT_TRUE(texts) << texts.error();
    EXPECT_THAT(CheckStages(maker, *texts, {5, 5}).faults, IsEmpty());
    EXPECT_EQ(texts->at({2, 1}), "1");
    EXPECT_EQ(*texts, *GenerateStages(maker));
}

TEST(StageGenerator, RefusesAModeThatIsEasierThanTheOneBefore) {
    NumberMaker maker;
    // Band 1 now lies between -4000 and -2000, wholly below band 0, so difficulty cannot rise from
    // one mode to the next.
    maker.secondModeOffset = -5000;
    const Result<StageTexts> texts = GenerateStages(maker);
    ASSERT_FALSE(texts);
    EXPECT_THAT(texts.error(), HasSubstr("the band from"));
}

TEST(StageChecker, NamesEveryBrokenPromise) {
    // The catalogue promises 1_1 to 1_3 and 2_1 to 2_2. As 1_2 cannot be read, 1_3 is measured
    // against 1_1, hence the fall from 5 to 4.
    const StageTexts texts{{{1, 1}, "5"}, {{1, 2}, "x"}, {{1, 3}, "4"}, {{2, 1}, "5"}, {{3, 1}, "7"}};
    EXPECT_THAT(CheckStages(NumberMaker(), texts, {3, 2}).faults,
                ElementsAre("2_2: in the catalogue, but in no pack", "3_1: in a pack, but not in the catalogue",
                            "1_2: no number", "2_1: the same as 1_1", "no stage has \"tens\"",
                            "1_3: difficulty falls from 5 to 4"));
}

TEST(StagePacks, TakeAnEditorsFilesAllOrNone) {
    const NumberMaker maker;
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / fmt::format("packs{}", getpid());
    const StageTexts before{{{1, 1}, "5"}, {{1, 2}, "6"}};
    ASSERT_TRUE(WritePacks(root, maker.Plan(), before));
    ASSERT_TRUE(WriteFile(root / "1_2.json", std::string(BYTE_ORDER_MARK) + "7"));
    // One unreadable file holds back the sound 1_2 too, so the packs stay as they were.
    ASSERT_TRUE(WriteFile(root / "2_1.json", "broken"));
    EXPECT_FALSE(PackEditorFiles(maker, root, root));
    EXPECT_EQ(*ReadPacks(root, maker.Plan()), before);

    ASSERT_TRUE(WriteFile(root / "2_1.json", "8"));
    EXPECT_EQ(*PackEditorFiles(maker, root, root), 2);
    EXPECT_EQ(*ReadPacks(root, maker.Plan()), (StageTexts{{{1, 1}, "5"}, {{1, 2}, "7"}, {{2, 1}, "8"}}));
    std::filesystem::remove_all(root);
}

TEST(Symmetry, MovesCellsAndSidesTogether) {
    const Grid grid{3, 2};
    for (const Symmetry symmetry : SYMMETRIES) {
        // Cell 1 has a neighbour on both of these sides, so the dereference holds.
        for (const Side side : {Side::LEFT, Side::DOWN}) {
            EXPECT_EQ(symmetry.Apply(grid).Neighbour(symmetry.Apply(grid, 1), symmetry.Apply(side)),
                      symmetry.Apply(grid, *grid.Neighbour(1, side)));
        }
    }
}

TEST(Symmetry, FingerprintsIgnoreLayingAndNumberingButNotShape) {
    // The second grid is the first one transposed, with 0 renamed 7 and 1 renamed 4; -1 marks a
    // cell of no region.
    const std::string fingerprint = PartitionFingerprint({3, 2}, {0, 0, 1, 0, -1, 1});
    EXPECT_EQ(fingerprint, PartitionFingerprint({2, 3}, {7, 7, 7, -1, 4, 4}));
    EXPECT_NE(fingerprint, PartitionFingerprint({3, 2}, {0, 0, 1, 0, 2, 1}));
}

TEST(GridSearch, GoesRoundWallsAndNeverThroughThem) {
    const Grid grid{3, 2};
    EXPECT_THAT(Distances(grid, 0, [](int cell) { return cell != 1; }), ElementsAre(0, UNREACHABLE, 4, 1, 2, 3));
    // The middle column is shut, so growth from 0 stops at two cells although five are asked for.
    const IsOpen besideWall = [](int cell) { return cell % 3 != 1; };
    EXPECT_FALSE(IsConnected(grid, besideWall));
    Random random(1);
    EXPECT_THAT(GrowRegion(grid, 0, 5, besideWall, random), ElementsAre(0, 3));
}

} // namespace
} // namespace mirvel::stages

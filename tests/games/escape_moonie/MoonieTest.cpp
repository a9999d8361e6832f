/*
 * Checks the moonie puzzle's rules on small levels: reading and writing them, parsing colours,
 * searching for a path that paints the floor, and converting or saving level files. A level comes
 * from Draw, from text or from an edited MoonieDraft, and the result is mostly compared as JSON or
 * as a list of slides. Lattice sizes count the surrounding walls, so inner cells start at (1, 1),
 * and y grows downwards. The file tests first point the shared EditorFiles::root at their own
 * temporary folder.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "engine/core/Format.h"
#include "engine/loop/Engine.h"
#include "engine/system/Resources.h"
#include "framework/editing/EditorFiles.h"
#include "games/escape_moonie/model/moonie/AutomaticFindPath.h"
#include "games/escape_moonie/model/moonie/MoonieBoard.h"
#include "games/escape_moonie/model/moonie/MoonieDraft.h"
#include "games/escape_moonie/model/moonie/MoonieFiles.h"
#include "games/escape_moonie/model/moonie/MoonieModel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace mirvel::moonie {
namespace {

using enum MoveDirection;
using Outcome = MoonieDraft::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;

// The inside of the ring: '#' wall, '.' floor, 'S' start.
MoonieLattice Draw(const std::vector<std::string>& rows) {
    // Two more cells each way make room for the ring, so rows[0][0] lands on (1, 1). The first row
    // sets the width, so no other row may be shorter.
    MoonieLattice lattice(IVec2(rows.front().size(), rows.size()) + 2);
    for (const IVec2 cell : lattice.Cells()) {
        if (const char mark = lattice.IsInner(cell) ? rows[cell.y - 1][cell.x - 1] : '#'; mark != '#')
            lattice.Set(cell, mark == 'S' ? LatticeType::PLAYER_POS : LatticeType::CAN_WALK);
    }
    return lattice;
}

TEST(MoonieLevelData, ReadsWhatItWritesAndRefusesWhatTheRulesCannotPlay) {
    // The last number is the width: twelve cells by 4 give 3 rows, and the 9 at index 5 is the
    // start at (1, 1).
    const std::string good =
        R"({"levelData":[1,1,1,1,1,9,2,1,1,1,1,1,4],"pathInfo":[{"X":1,"Y":1},{"X":2,"Y":1}],"hintType":1})";
    const Result<MoonieLevelData> level = MoonieLevelData::Parse(good);
    EXPECT_EQ(level->levelData.size(), IVec2(4, 3));
    EXPECT_EQ(level->levelData.At({1, 1}), LatticeType::PLAYER_POS);
    EXPECT_EQ(level->ToJson(), good);

    // Each flaw changes one spot of the good text. Width 5 does not divide twelve cells, "9,2,2"
    // opens the wall at (3, 1), "2,9" moves the start to (2, 1) while the path still begins at (1,
    // 1), and X 200 breaks the path at index 1.
    const std::vector<std::array<const char*, 3>> flaws{
        {"1,4]", "1,0]", "width 0"},         {"1,4]", "1,5]", "width 5"}, {"9,2,1", "9,2,2", "not enclosed"},
        {"9,2", "2,2", "0 starts"},          {"9,2", "9,9", "2 starts"},  {"9,2", "2,9", "begin at the start"},
        {R"("X":2)", R"("X":200)", "step 1"}};
    for (const auto& [from, to, reason] : flaws) {
        const Result<MoonieLevelData> bad = MoonieLevelData::Parse(ReplaceAll(good, from, to));
        ASSERT_FALSE(bad) << to;
        EXPECT_THAT(bad.error(), HasSubstr(reason));
    }
}

TEST(MoonieLevelData, ATileMapStartsAtTheFootOfItsFirstColumn) {
    // The five lines before the grid and the three after it are no part of the map. Column 1 has
    // floor in rows 1 and 2, and the lower cell, (1, 2), becomes the start.
    const auto level = MoonieLevelData::FromTileMap("a\nb\nc\nd\ne\n0,0,0,0,\n0,1,1,0,\n0,1,0,0,\n0,0,0,0\nw\nx\ny\n");
    EXPECT_EQ(level->ToJson(), MoonieLevelData{Draw({"..", "S#"})}.ToJson());
    EXPECT_FALSE(MoonieLevelData::FromTileMap("short"));
}

TEST(MoonieModel, NeedsFiveSoundColours) {
    // The blank line and the carriage return must neither count as a colour nor spoil one. The
    // fifth line may be led by 7, so its leading number need not match its place.
    const std::string four = "1,0,0,0,255\n\n2,0,0,0,255\r\n3,0,0,0,255\n4,0,0,0,255\n";
    EXPECT_EQ(MoonieModel::ParseColors(four + "7,255,128,0,255")->back(), Color::Bytes(255, 128, 0));
    for (const char* fifth : {"", "5,1,2,3", "5,1,2,x,4", "5,1,2,256,4"})
        EXPECT_FALSE(MoonieModel::ParseColors(four + fifth)) << fifth;
}

TEST(MoonieDraft, TakesTheFirstChainThatPaintsAllOrCompletesTheBestByRoutes) {
    MoonieDraft ring(Draw({"...", ".#.", "S.."}));
    EXPECT_EQ(ring.Search(), Outcome::Passable);
    EXPECT_THAT(SlidesOf(ring.searched()->pathInfo), ElementsAre(UP, RIGHT, DOWN, LEFT));

    // Whichever arm comes first, the way back paints nothing.
    MoonieDraft arms(Draw({".##", ".##", "S.."}));
    EXPECT_EQ(arms.Search(), Outcome::Passable);
    // UP paints two cells, DOWN only slides back to the start, and RIGHT paints the last two.
    EXPECT_THAT(SlidesOf(arms.searched()->pathInfo), ElementsAre(UP, DOWN, RIGHT));
    EXPECT_TRUE(MoonieLevelData::Parse(arms.searched()->ToJson()));
}

TEST(MoonieDraft, MarksACellThatNoSlideCrossesAndForgetsItsSearchAtAnyEdit) {
    MoonieDraft draft(IVec2(5, 5));
    EXPECT_EQ(draft.Search(), Outcome::NoStart);
    draft.ToggleStart({3, 3});
    // Both cells are now marked as starts, yet the searched level keeps just (3, 3). From that
    // corner the slides run along the walls, so the centre of the 3 by 3 floor is not crossed.
    draft.ToggleStart({1, 1});
    EXPECT_EQ(draft.Search(), Outcome::Impassable);
    EXPECT_TRUE(draft.IsUnreachable({2, 2}));
    EXPECT_THAT(draft.searched()->levelData.CellsOf(LatticeType::PLAYER_POS), ElementsAre(IVec2(3, 3)));

    draft.ToggleWall({2, 2});
    EXPECT_FALSE(draft.searched());
    EXPECT_TRUE(draft.lattice().IsFloor({2, 2})) << "the first click only takes the mark off";
    draft.ToggleWall({2, 2});
    EXPECT_EQ(draft.Search(), Outcome::Passable);

    // Toggling each start again removes it, and a search without a start leaves no searched level
    // behind.
    draft.ToggleStart({3, 3});
    draft.ToggleStart({1, 1});
    EXPECT_EQ(draft.Search(), Outcome::NoStart);
    EXPECT_FALSE(draft.searched());
}

TEST(MoonieDraft, TheSearchEndsOnALatticeWithCountlessChains) {
    MoonieDraft draft(IVec2(30, 30));
    for (const IVec2 cell : draft.lattice().FloorCells()) {
        if ((cell.x * 3 + cell.y * 5) % 7 == 0)
            draft.ToggleWall(cell);
    }
    // The start needs a floor cell: (1, 1) gives 8 % 7 = 1, so the loop left it open.
    draft.ToggleStart({1, 1});
    // Either outcome will do. What counts is that the search returns and that its level passes
    // Parse.
    draft.Search();
    EXPECT_TRUE(MoonieLevelData::Parse(draft.searched()->ToJson()));
}

TEST(AutomaticFindPath, TheBackgroundSearchAnswersInAFrameWithTheSamePath) {
    MoonieDraft draft(IVec2(6, 4));
    draft.ToggleStart({1, 1});
    Owner owner;
    std::optional<CellPath> path;
    const auto keep = [&](const FoundPath& found) { path = found.path; };
    StartRoutine(&owner, AutomaticFindPath::FindInBackground(draft.lattice(), {&owner, keep}));
    // The answer comes through the callback while the engine steps, so path must outlive the
    // search, and the loop ends only once it is set.
    while (!path)
        Engine::Step(Engine::FRAME_SECONDS);
    EXPECT_EQ(*path, AutomaticFindPath::Find(draft.lattice()).path);
}

TEST(MoonieFiles, TileMapsAreNumberedFromOneAndABadOneIsPassedOver) {
    const TempFolder folder;
    const LogCapture log;
    EditorFiles::root = folder.path();
    Resources::AddOverlay(folder.path());
    const std::filesystem::path maps = folder.path() / "bundle/Moonie/TextAsset";
    std::filesystem::create_directories(maps);
    std::ofstream(maps / "a.txt") << "short";
    // The one map that converts must become 3_1, whether or not a.txt is tried before it.
    std::ofstream(maps / "b.txt") << "a\nb\nc\nd\ne\n0,0,0,0,\n0,1,1,0,\n0,0,0,0\nw\nx\ny\n";
    MoonieFiles::ConvertTileMaps();
    EXPECT_EQ(MoonieFiles::Read("3_1"), MoonieLevelData{Draw({"S."})}.ToJson());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("a.txt")));
}

TEST(MoonieFiles, ANameCannotLeaveTheFolder) {
    const TempFolder folder;
    const LogCapture log;
    EditorFiles::root = folder.path();
    const MoonieLevelData level{Draw({"S."})};
    for (const char* name : {"../up", "a/b", "a\\b", "/tmp/x", ".."})
        EXPECT_FALSE(MoonieFiles::Save(name, level)) << name;
    // This has to come before the good save, so that a stray file or subfolder from a refused name
    // would show.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(MoonieFiles::Save("3_1", level));
    EXPECT_EQ(MoonieFiles::Read("3_1"), level.ToJson());
}

} // namespace
} // namespace mirvel::moonie

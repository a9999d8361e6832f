/*
 * Drives the tangram board by touch and the level editor by its buttons. Places are given in board
 * units and turned into screen positions by OnBoard, so the tests don't depend on the layout. Hold
 * leaves the finger down for a look at the shadow, while Drop lets go at once. What landed is then
 * read from the model's dicPlacedPolygon, keyed by piece.
 */
#include "framework/editing/EditorFiles.h"
#include "games/tangram_block/TangramIOManager.h"
#include "games/tangram_block/model/tangram/TangramModel.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"

namespace mirvel::tangram {
namespace {

using testing::ElementsAre;
using testing::Key;

class TangramFlow : public AppTest {
protected:
    // The two halves of a square for the top left, and a square beside them, on a board of 4 x 4 with room to spare.
    void JoinHalves() {
        const TangramLevelData level{
            .lineCount = 4,
            .columnCount = 4,
            .canPlaceContainer = Polygon::Rectangle({0, 0}, {4, 4}),
            .lstPolygon = {{{{0, 0}, {2, 0}, {0, 2}}}, {{{2, 0}, {2, 2}, {0, 2}}}, Polygon::Rectangle({0, 0}, {2, 2})},
            .lstStandardPos = {{0, 0}, {0, 0}, {2, 0}}};
        JoinStage({GameName::TANGRAM, GameMode::EASY, 2}, level.ToJson());
    }

    Vec2 OnBoard(Vec2 units) const {
        const Rect board = player.Get("TANGRAM/frmCanPlaceBg").RootBounds();
        // The board is 4 units wide and high, so {1, 2} lies a quarter of the way across and half
        // the way down.
        return board.origin() + board.size() * units / 4.0f;
    }

    // Takes a piece from its slot and holds it so that it aims at a place.
    void Hold(int piece, Vec2 place) {
        Play(fmt::format("press TANGRAM/frmNotPlacedPos/{}", piece));
        // Each piece spans 2 x 2 units, so adding 1 aims at its middle. The finger stays 60 off
        // that middle in y.
        player.SlideTo(OnBoard(place + 1.0f) + Vec2(0, 60));
    }

    void Drop(int piece, Vec2 place) {
        Hold(piece, place);
        player.Release();
    }

    TangramModel& model = TangramModel::inst();
};

TEST_F(TangramFlow, APieceLandsOnItsShadowAndIsPickedUpByItsOutlineAlone) {
    JoinHalves();
    // The nearest whole place to {1.3, 1.8} is {1, 2}.
    Hold(0, {1.3f, 1.8f});
    EXPECT_EQ(player.Get("TANGRAM/imgShadow").RootBounds().origin(), OnBoard({1, 2}));
    player.Release();
    EXPECT_LT(glm::distance(player.Get("TANGRAM/piece0").RootBounds().origin(), OnBoard({1, 2})), 1);

    Drop(1, {1, 2});
    EXPECT_EQ(model.dicPlacedPolygon.at(1).Bounds().min, Point(1, 2));
    // This point is in the bounding boxes of both halves. Measured from {1, 2} it is {0.3, 0.3},
    // on piece 0's side of the diagonal x + y = 2, so the later piece 1 must not be taken.
    player.Press(OnBoard({1.3f, 2.3f}));
    EXPECT_EQ(model.selectIndex, 0);

    Play("slide 320,1100; expect not shown TANGRAM/frmShadow; release; expect not scale TANGRAM/piece0 0.25");
    Play("wait 0.11; expect scale TANGRAM/piece0 0.25");
    EXPECT_THAT(model.dicPlacedPolygon, ElementsAre(Key(1)));
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

TEST_F(TangramFlow, AHintEvictsIsImmovableAndSurvivesAResetAndAnyArrangementWins) {
    JoinHalves();
    Drop(2, {0, 0});
    // The hint sets piece 0 at {0, 0}, where piece 2 lies, so piece 2 goes back to its slot at a
    // quarter of its size.
    Play("tap TANGRAM/comAdTips; expect scale TANGRAM/piece2 0.25");
    // Tries to pull the hinted piece away, which must leave it where it is.
    player.Drag({OnBoard({0.5f, 0.5f}), OnBoard({3, 3})});
    Drop(1, {2, 2});
    Play("tap TANGRAM/btnReset");
    ASSERT_THAT(model.dicPlacedPolygon, ElementsAre(Key(0)));
    EXPECT_EQ(model.dicPlacedPolygon[0], model.levelData->SolvedPiece(0));

    // The level's own solution has these pieces at {0, 0} and {2, 0}, yet covering other places
    // wins as well.
    Drop(1, {2, 2});
    Drop(2, {0, 2});
    Play("expect event game_end 1");
}

TEST_F(TangramFlow, TheEditorSavesWhatItLoadedAndOwnsUpToFailures) {
    // "two" is no level number, so nothing is loaded and the first message says that saving failed
    // for want of level data. The second says that level 1_2 was saved.
    Play(R"(
        launch scene TangramEditor
        fill TANGRAM_EDITOR/txtLevel two; tap TANGRAM_EDITOR/btnConfirm
        tap TANGRAM_EDITOR/btnSaveLevel; expect text TANGRAM_EDITOR/txtEditorState 保存失败！关卡数据为空！
        fill TANGRAM_EDITOR/txtLevel 2; tap TANGRAM_EDITOR/btnConfirm
        tap TANGRAM_EDITOR/btnSaveLevel; expect text TANGRAM_EDITOR/txtEditorState 关卡1_2保存成功！
    )");
    const std::filesystem::path file = "Assets/Resources/bundle/Tangram/1_2.json";
    EXPECT_EQ(*TangramLevelData::Parse(*EditorFiles::Read(file)), model.levelData);
    EXPECT_TRUE(model.levelData->CheckPlayable());

    ASSERT_TRUE(TangramIOManager::inst().SaveLevelData(GameName::TANGRAM_SHAPES, {.mode = 2, .level = 7}));
    EXPECT_TRUE(EditorFiles::Read("Assets/Resources/bundle/TangramShapes/2_7.json"));

    EditorFiles::root /= file; // No folder can be made below a file.
    Play("tap TANGRAM_EDITOR/btnSaveLevel; expect error 1_2.json");
    // The message of the earlier save must not remain, or the failure would pass for a success.
    Play("expect not text TANGRAM_EDITOR/txtEditorState 关卡1_2保存成功！");
}

} // namespace
} // namespace mirvel::tangram

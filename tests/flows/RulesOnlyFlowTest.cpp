/*
 * Enters games by name and checks what their models make of the stage text. Enter puts the text in
 * place and names the game before it asks GameManager for the change, since the change itself
 * carries no stage. Bad texts come first, and their errors are counted before any usable stage
 * loads.
 */
#include "framework/messaging/Message.h"
#include "games/grid_puzzles/model/gear/GearGameModel.h"
#include "games/grid_puzzles/model/ignis/IgnisModel.h"
#include "games/grid_puzzles/model/shikaku/ShikakuGameModel.h"
#include "lobby/flow/GameManager.h"
#include "lobby/model/GameSltInfo.h"
#include "progression/model/roulette/RouletteModel.h"
#include "tests/flows/AppTest.h"

namespace mirvel::grid_puzzles {
namespace {

// The three games without a window, which have no stages to join.
class RulesOnlyFlow : public AppTest {
protected:
    // True when the game reports that it was entered.
    bool Enter(GameName game, std::string_view stage) {
        UseStage({game, GameMode::EASY, 1}, stage);
        GameSltInfo::name = game;
        GameSltInfo::num = 1;
        const Owner listener;
        bool entered = false;
        // The flag is a local taken by reference and read as soon as ChangeGame returns, so an
        // entry counts only if it is reported during that call.
        Message::AddListener(MsgType::ENTER_GAME, {&listener, [&] { entered = true; }});
        GameManager::inst().ChangeGame(game, false);
        return entered;
    }
};

TEST_F(RulesOnlyFlow, EachRefusesABadStageAndThenLoadsASoundOne) {
    player.Launch();
    EXPECT_FALSE(Enter(GameName::SHIKAKU, "{}") || Enter(GameName::GEAR, "[") || Enter(GameName::IGNIS, "{}"));
    Play("expect error \"bad stage 1_1\" 3");

    // No entry is reported here either, so the count of 2 in the model is what shows that the text
    // was taken in.
    EXPECT_FALSE(Enter(GameName::IGNIS, R"({"numberOfFires": 2, "shapes": []})"));
    EXPECT_EQ(IgnisModel::inst().numberOfFires(), 2);

    EXPECT_TRUE(Enter(GameName::GEAR, R"({"lstGearData": [{"size": 0, "type": 3, "position": {"x": 0, "y": 0}},
        {"size": 0, "type": 4, "position": {"x": 60, "y": 0}}]})"));
    EXPECT_EQ(GearGameModel::inst().totalMissionCount, 1);

    ASSERT_TRUE(Enter(GameName::SHIKAKU, R"({"width": 2, "height": 1, "lstTargetGrid": [{"type": 0,
        "number": 1, "gridPos": {"line": 0, "column": 0}, "lstTipGrid": [{"line": 0, "column": 0}]}]})"));
    ShikakuGameModel& shikaku = ShikakuGameModel::inst();
    ShikakuPositions refreshed;
    shikaku.currSelectColor = 0;
    // The only target sits in column 0, so giving its neighbour in column 1 the same colour 0 is
    // expected to cost one try.
    shikaku.FillSelectColor(shikaku.At({0, 1}), refreshed);
    EXPECT_EQ(RouletteModel::inst().tryCount(), 1) << "a complete region was broken";
}

} // namespace
} // namespace mirvel::grid_puzzles

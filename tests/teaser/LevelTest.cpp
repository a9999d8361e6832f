/*
 * Plays small levels, and some of the real riddles, inside the real play scene. Open registers a
 * scene around the given build function and loads it; Pointer then posts input at world positions
 * and steps a frame, so a press passes through the same picking and dragging as in the game.
 * Results are read from GameControllers, from the objects of the current level and from the
 * captured log. Positions are in world units unless a parameter says pixels.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/graphics/Renderer.h"
#include "engine/input/Touches.h"
#include "engine/scene/Scenes.h"
#include "framework/scene/TransformEX.h"
#include "teaser/TeaserScenes.h"
#include "teaser/components/boards/AutoSpriteSlicer.h"
#include "teaser/components/tapping/CountNumber.h"
#include "teaser/components/tapping/FindObjects.h"
#include "teaser/look/FPSDisplay.h"
#include "teaser/pads/BtnProcess_4.h"
#include "teaser/page/PageButtons.h"
#include "teaser/play/GamePlayScene.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Pads.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/scripts/tap/LevelScript_75.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel::teaser {
namespace {

using Kind = PointerEvent::Kind;

// The real play scene around a level made by the test.
class TeaserLevel : public testing::Test {
protected:
    // The level is listed twice so that there is a next one to go to. The build function is
    // captured by value because the template may build the level again after Open has returned.
    void Open(std::function<void(Set&)> build) {
        const auto level = Template::Make("Level", Detached{[build](SceneObject& root) {
                                              Set set(root);
                                              build(set);
                                          }});
        Scenes::Register(TeaserScenes::GAME_PLAY, Detached{[level] { GamePlayScene::Build({level, level}); }});
        Scenes::Load(TeaserScenes::GAME_PLAY);
        play::Frames();
    }

    static GameControllers& game() { return *GameControllers::Instance; }
    static SceneObject& Get(std::string_view path) { return *ObjectRef(game()._objectLevel->Find(path)); }

    // The position is rounded to a whole pixel before the offset is added, so a distance given in
    // pixels is exact. A frame follows each event, which keeps a press, a move and a release in
    // separate frames.
    static void Pointer(Kind kind, Vec2 world, Vec2 pixels = {0, 0}, float wheel = 0) {
        Input::Post({kind, glm::round(Screen::FlipY(ToScreen(world))) + pixels, wheel});
        play::Frames();
    }

    static void Drag(Vec2 from, Vec2 to) {
        Pointer(Kind::Press, from);
        Pointer(Kind::Move, to);
        Pointer(Kind::Release, to);
    }

    // A press and release on one spot. _curentObject still names the picked object after the
    // release, and an empty result means that nothing was hit.
    static std::string PickedAt(Vec2 world) {
        Drag(world, world);
        return game()._curentObject ? game()._curentObject->name : "";
    }

    // Made before Open runs, so errors logged while a level is being built are caught as well.
    LogCapture log;
};

// At -2 two eggs share order 9 and the one added first wins. At 0 the layer decides before the
// order: order 0 on the lower layer beats order 9 on layer 1. At 2 the egg added ahead of the wall
// is still found.
TEST_F(TeaserLevel, PicksTheLowestLayerThenTheHighestOrderUntilABareCollider) {
    Open([](Set& set) {
        set.Add("props/egg", {-2, 0}).Named("low").Pickable();
        set.Add("props/egg", {-2, 0}).Named("high").Pickable().AtOrder(9);
        set.Add("props/egg", {-2, 0}).Named("equal").Pickable().AtOrder(9);
        set.Add("props/egg", {0, 0}).Named("upperLayer").Pickable().AtOrder(9).sprite().sortingLayer = 1;
        set.Add("props/egg", {0, 0}).Named("lowerLayer").Pickable().AtOrder(0);
        set.Add("props/egg", {2, 0}).Named("beforeWall").Pickable();
        set.Wall({1.5, -1}, {2.5, 1});
        set.Add("props/egg", {2, 0}).Named("afterWall").Pickable();
    });
    EXPECT_EQ(PickedAt({-2, 0}), "high");
    EXPECT_EQ(PickedAt({0, 0}), "lowerLayer");
    EXPECT_EQ(PickedAt({2, 0}), "beforeWall");
    EXPECT_EQ(PickedAt({0, 2}), "");
}

TEST_F(TeaserLevel, TenPixelsAreATapAndThePanelFollowsHalfASecondLater) {
    Open([](Set& set) { set.Add("props/egg", {0, 0}).Right(); });
    // 11 pixels come first: the check at the top of the second round shows that they did not
    // answer the level, and then 10 do.
    for (const float pixels : {11, 10}) {
        EXPECT_FALSE(game()._checkComplete);
        Pointer(Kind::Press, {0, 0});
        Pointer(Kind::Release, {0, 0}, {pixels, 0});
    }
    EXPECT_TRUE(game()._checkComplete);
    game().EffectCheck(false);
    EXPECT_FALSE(game()._checkFalse) << "a level is answered once";
    // 0.47 and then 0.53 seconds bracket the half second, with room for the rounding to whole
    // frames.
    play::For(0.47);
    EXPECT_FALSE(play::Shows("GamePlay/Complete"));
    play::For(0.06);
    EXPECT_TRUE(play::Shows("GamePlay/Complete"));

    // Going on opens the second copy of the level, at index 1, with its answer cleared.
    game().Btn_OnPlay_Process();
    play::Frames();
    EXPECT_EQ(game()._level, 1);
    EXPECT_TRUE(play::Shows("GamePlay/Play") && !game()._checkComplete);
}

// The pointer goes to (2.8, 4.8) but the egg stops at the edge of the area, (2.5, 4). Releasing it
// there counts as a wrong answer and puts it back where it started.
TEST_F(TeaserLevel, DraggingStaysInThePlayAreaAndAWrongReleaseGoesBack) {
    Open([](Set& set) {
        set.Add("props/egg", {0, 0}).Draggable().Returning();
        set.Add("props/ball", {0, -4.3}).Draggable();
    });
    Pointer(Kind::Press, {0, 0});
    Pointer(Kind::Move, {2.8, 4.8});
    EXPECT_EQ(Get("egg").position(), Vec2(2.5, 4));
    Pointer(Kind::Release, {2.8, 4.8});
    EXPECT_EQ(Get("egg").position(), Vec2(0, 0));
    EXPECT_TRUE(game()._checkFalse);

    Drag({0, -4.3}, {0, 2});
    EXPECT_FLOAT_EQ(Get("ball").position().y, -4.3) << "it lies under the hint button";
}

// The target is at x = 2. Released at -0.2 the egg is 2.2 away and stays; released at 0.2 it is
// 1.8 away and glides there. The second drag has to start where the first one left the egg.
TEST_F(TeaserLevel, AnObjectGlidesOntoItsTargetOnlyFromNearby) {
    Open([](Set& set) {
        AnswerManagers& egg = set.Add("props/egg", {-2, 0}).Draggable().answer();
        egg._isDragToTarget = true;
        egg._posTarget = {2, 0};
    });
    Drag({-2, 0}, {-0.2, 0});
    play::For(1);
    EXPECT_NEAR(Get("egg").position().x, -0.2, 0.02);
    Drag({-0.2, 0}, {0.2, 0});
    play::For(1);
    EXPECT_NEAR(Get("egg").position().x, 2, 0.02);
}

// The pixels of the sun's two colours in the sky above the hills, as the screen shows them now.
int SunPixelsInTheSky() {
    Renderer renderer({Screen::WIDTH, Screen::HEIGHT});
    renderer.Render();
    // Rows are counted downwards here, so the top of the sky has the smaller y and the loops run
    // from corner to other.
    const Vec2 corner = Screen::FlipY(ToScreen({-2.55f, Set::TOP}));
    const Vec2 other = Screen::FlipY(ToScreen({2.55f, 0.3f}));
    int sunny = 0;
    for (int y = RoundToInt(corner.y); y < RoundToInt(other.y); ++y) {
        for (int x = RoundToInt(corner.x); x < RoundToInt(other.x); ++x) {
            // Only exact matches count; pixels blended with a cloud or with the sky at an edge do
            // not.
            const Color pixel = renderer.PixelAt({x, y});
            sunny += pixel == Color::Rgb(0xFFC93C) || pixel == Color::Rgb(0xFF9440);
        }
    }
    return sunny;
}

TEST_F(TeaserLevel, SomeOfTheSunShowsPastTheCloudsThatHideIt) {
    Open(riddles::IcyRoad);
    const int hidden = SunPixelsInTheSky();
    EXPECT_GE(hidden, 100) << "a 10 pixel square of it at least";
    // Puts the three clouds on one spot away from the sun. More than ten times the pixels must
    // appear, so less than a tenth of them was visible before.
    for (const char* cloud : {"cloud", "cloud2", "cloud3"})
        Get(cloud).SetPosition({1.6, 1.8});
    play::Frames();
    EXPECT_GT(SunPixelsInTheSky(), 10 * hidden) << "the clouds still hide most of it";
}

// Eggs and markers are paired by index: both lists are filled in the same round. Tapping the first
// egg again must not stand in for the second, which alone completes the level.
TEST_F(TeaserLevel, AFindCountsOnceAndIsApplaudedAtItsMarker) {
    Open([](Set& set) {
        auto& search = set.Rule<FindObjects>();
        for (const float x : {-1.5f, 1.5f}) {
            search._arrObject.push_back(set.Add("props/egg", {x, 0}).Pickable());
            search._arrObject.back()->CreateChild("Tick").SetActive(false);
            search._arrObjectShowTop.push_back(set.Spot("Marker", {x, 2}));
        }
    });
    Drag({-1.5, 0}, {-1.5, 0});
    // The applause is the newest child of the panel. It is placed in screen coordinates, hence the
    // conversion of the marker's position.
    const SceneObject* applause = UiControllers::Instance->_panelGamePlay->children().back();
    EXPECT_LT(glm::distance(applause->position(), ToScreen({-1.5, 2})), 1);
    Drag({-1.5, 0}, {-1.5, 0});
    EXPECT_FALSE(game()._checkComplete);
    Drag({1.5, 0}, {1.5, 0});
    EXPECT_TRUE(game()._checkComplete);
}

// "Stage" is created inactive, so finding it active at the end proves that the reopen button did
// it. That button is made after the first click, because loading "Other" replaces the scene
// together with what was in it.
TEST_F(TeaserLevel, SceneButtonsReopenTheStageAndReplaceTheScene) {
    Open([](Set&) {});
    Scenes::Register("Other", [] { SceneObject::Create("Stage").SetActive(false); });
    // The frame between adding the button and emitting gives the script time to start. The click
    // is emitted directly, so neither button needs a place on the screen.
    const auto click = [](ButtonScript& script) {
        auto& button = script.object().Add<widgets::Button>();
        play::Frames();
        button.onClick.Emit();
        play::Frames();
    };
    auto& load = SceneObject::Create("Load").Add<LoadSceneBtn>();
    load.loadScene = "Other";
    click(load);
    EXPECT_FALSE(GameControllers::Instance);
    click(SceneObject::Create("Reopen").Add<ReOpenChallenge>());
    EXPECT_TRUE(TransformEX::FindEx("Stage")->activeSelf());
}

TEST_F(TeaserLevel, TheFrameTimeOverlaySettlesOnTheFrameRate) {
    const auto& overlay = SceneObject::Create("Overlay").Add<FPSDisplay>();
    // The two seconds let the shown value settle: 1000 / 60 = 16.7 ms.
    play::For(2);
    EXPECT_EQ(overlay.caption(), "16.7 ms (60 fps)");
}

TEST_F(TeaserLevel, APinchStopsAtOneButTheWheelGoesBelow) {
    Open([](Set& set) {
        AnswerManagers& egg = set.Add("props/egg", {0, 0}).answer();
        egg._canScale = true;
        egg._minScale = 0.5;
    });
    // Turning the wheel over the egg does nothing until it is pressed.
    Pointer(Kind::Wheel, {0, 0}, {0, 0}, 3);
    EXPECT_EQ(Get("egg").localScale.x, 1) << "it is not held";
    Pointer(Kind::Press, {0, 0});
    // 3 steps of the wheel take 0.1 each: 1 - 0.3 = 0.7.
    Pointer(Kind::Wheel, {0, 0}, {0, 0}, 3);
    EXPECT_FLOAT_EQ(Get("egg").localScale.x, 0.7);

    Touches::pinsOffered = true;
    // The pin is a second finger left of the middle of the screen, so moving the pointer left
    // brings the two together and moving it right spreads them. Closing the pinch still lifts 0.7
    // to 1, its lower bound. From -50 to 50 the fingers part by 100 pixels, which adds 1.
    Touches::PostPin(Screen::SIZE / 2.0f - Vec2(200, 0));
    Pointer(Kind::Move, {0, 0}, {-50, 0});
    EXPECT_EQ(Get("egg").localScale.x, 1);
    Pointer(Kind::Move, {0, 0}, {50, 0});
    EXPECT_FLOAT_EQ(Get("egg").localScale.x, 2);
}

TEST_F(TeaserLevel, AShuffleSendsTheFirstChildLastAndTheOthersAnywhere) {
    SceneObject& list = SceneObject::Create("List");
    // A list without children must be accepted.
    RandomAnswers::RandomPos(list);
    std::set<std::vector<float>> outcomes;
    for (int round = 0; round < 20; ++round) {
        // The first round creates the three answers, later rounds put the same ones back to 0, 1
        // and 2 so that every shuffle starts alike.
        for (int index = 0; index < 3; ++index)
            (round == 0 ? list.CreateChild("Answer") : list.child(index)).localPosition.x = static_cast<float>(index);
        RandomAnswers::RandomPos(list);
        outcomes.insert({list.child(0).position().x, list.child(1).position().x, list.child(2).position().x});
    }
    // The first child must end at 2, and the others share 0 and 1 in either order. If both orders
    // are equally likely, 20 rounds miss one of them about once in 500,000 runs.
    EXPECT_EQ(outcomes, (std::set<std::vector<float>>{{2, 0, 1}, {2, 1, 0}}));
}

// A name gives the column and then the row from below, with "11" in the middle: "20" is at (1, -1)
// and "02" at (-1, 1). A jump hides the moved peg and the one it crossed and shows the peg of the
// hole it lands in.
TEST_F(TeaserLevel, APegJumpsOnlyOverAnotherIntoAFreeHole) {
    Open(riddles::Pegs);
    const auto shows = [](const char* peg) { return Get(peg).activeSelf(); };
    Drag({-1, 1}, {1, -1});
    EXPECT_TRUE(shows("20") && !shows("02") && !shows("11")) << "diagonals count";
    // "11" has just been removed, so the way back crosses an empty hole. The peg returns to its
    // place, and the refused move does not count as a wrong answer.
    Drag({1, -1}, {-1, 1});
    EXPECT_TRUE(shows("20") && !shows("02")) << "nothing lies between";
    EXPECT_EQ(Get("20").position(), Vec2(1, -1));
    EXPECT_FALSE(game()._checkComplete || game()._checkFalse);
}

TEST_F(TeaserLevel, OnlyATileBesideTheHoleSlidesAndTheSolvedPictureGetsItsLastTile) {
    Open(riddles::Scrambled);
    // Tiles are named by row and column, 1.21 apart around (0, 0.5), with rows counted from the
    // top: "12" belongs at (1.21, 0.5).
    const auto home = [](int row, int column) { return Vec2(0, 0.5) + Vec2(column - 1, 1 - row) * 1.21f; };
    for (SceneObject* tile : Get("Picture").children())
        tile->SetPosition(home(tile->name[0] - '0', tile->name[1] - '0'));
    // One tile is parked above the picture so that it cannot count as solved while the others are
    // being tried.
    Get("Picture/00").SetPosition(home(-1, 0));

    // The hole is at row 2, column 2. The middle tile can be picked but does not touch the hole,
    // so it stays.
    EXPECT_EQ(PickedAt(home(1, 1)), "11");
    EXPECT_LT(Distance(&Get("Picture/11"), home(1, 1)), 0.01);
    for (const char* name : {"21", "12"}) {
        const Vec2 start = Get("Picture").Find(name)->position();
        Drag(start, start);
        EXPECT_EQ(PickedAt(home(2, 2)), name) << "it has slid there, and slides back";
    }
    EXPECT_FALSE(Get("22").activeSelf());
    Get("Picture/00").SetPosition(home(0, 0));
    // A tap beside the picture. With "00" home again the missing tile "22" appears, while the
    // level is not yet complete at that moment.
    Drag({2.4, 2}, {2.4, 2});
    EXPECT_TRUE(Get("22").activeSelf());
    EXPECT_FALSE(game()._checkComplete);
}

// The handlers are called directly, without a key being pressed. There are two choices, numbered 0
// and 1, so 2 names none. Each bad press is logged, the display keeps its "0" and the level stays
// unanswered.
TEST_F(TeaserLevel, APadRefusesAPressThatNamesNoneOfItsKeys) {
    Open([](Set& set) {
        Pads::Keypad(set, 7);
        Pads::Choices(set, {"yes", "no"}, "yes");
    });
    BtnProcess_3& keypad = *SceneObject::FindOfType<BtnProcess_3>();
    keypad.Btn_Number();
    SceneObject::FindOfType<BtnProcess_4>()->Btn_Ok(2);
    play::For(0.3);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("not a digit"), testing::HasSubstr("no choice 2")));
    EXPECT_EQ(keypad._txtShowNum->text, "0");
    EXPECT_FALSE(game()._checkComplete || game()._checkFalse);
}

// Three rules are added with some or all of their parts left out. Each must log one error that
// says what it needs, and neither the tap nor the frames that follow may repeat it.
TEST_F(TeaserLevel, ARuleThatLacksItsPartsIsRefusedOnce) {
    Open([](Set& set) {
        auto& light = set.Rule<LevelScript_75>();
        // The egg serves as the rule's start button too, so the tap below presses it.
        light._bulbDone = light._buttonStart = set.Add("props/egg", {0, 0}).Pickable();
        auto& counting = set.Rule<CountNumber>();
        counting._isClickInTheOrder = true;
        set.Rule<AutoSpriteSlicer>();
    });
    Drag({0, 0}, {0, 0});
    EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("needs"))));
}

} // namespace

} // namespace mirvel::teaser

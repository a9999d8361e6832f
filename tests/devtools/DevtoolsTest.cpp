/*
 * Drives the debugging console and the ads debug button with posted input, and judges them by the
 * text and colours they show. The fixture fixes the clock, builds the scene and runs a frame; its
 * helpers find a control by its text, tap its centre, or type into the instruction field. Tests
 * that need the console's pages first tap the FPS counter, which opens them.
 */
#include <gmock/gmock.h>

#include "devtools/DebugModeBtn.h"
#include "devtools/DebugScene.h"
#include "devtools/Debugger.h"
#include "engine/system/Clock.h"
#include "platform/ads/ADManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using testing::ElementsAre;

constexpr Color YELLOW{1, 0.92156863f, 0.015686275f};
constexpr Color RED{1, 0, 0};

class DevtoolsTest : public testing::Test {
protected:
    DevtoolsTest() {
        // This time of day comes back in the log lines, as [09:05:07].
        Clock::Fix({2025, 3, 1, 9, 5, 7});
        DebugScene::Build();
        debugger = SceneObject::FindOfType<Debugger>();
        play::Frames();
    }
    ~DevtoolsTest() override { Engine::Shutdown(); }

    const Gui::Control* Shown(std::string_view text) {
        // A frame is run first, so the search sees the state after the latest change. The result
        // is null when no control matches.
        play::Frames();
        return debugger->gui()->Find(text);
    }

    void TapAt(Vec2 guiPoint) {
        // Control rectangles are in the console's own units; the division turns them into those of
        // the pointer.
        Input::Post({PointerEvent::Kind::Press, guiPoint / Gui::PIXELS_PER_UNIT});
        Input::Post({PointerEvent::Kind::Release, guiPoint / Gui::PIXELS_PER_UNIT});
        play::Frames(3); // The press, the release, and the pass that shows what they did.
    }

    void Tap(std::string_view text) {
        const Gui::Control* control = Shown(text);
        // A failed ASSERT returns from Tap alone: the test is marked as failed, but its body goes
        // on.
        ASSERT_TRUE(control) << text;
        TapAt(control->rect.center());
    }

    void Enter(std::string_view instruction) {
        // The tap gives the field the focus, without which the posted text would have nowhere to
        // go.
        TapAt({300, 80});
        Input::PostText(instruction);
        play::Frames();
        EXPECT_TRUE(Shown(instruction));
        Input::PostKey(Key::Return, true);
        play::Frames();
    }

    LogCapture log;
    Debugger* debugger = nullptr;
};

TEST_F(DevtoolsTest, TheCounterShowsTheWorstLineUntilItIsCleared) {
    // The counter keeps the colour of the worst level so far: the Warning after the Exception
    // leaves it red.
    const std::pair<LogLevel, Color> steps[] = {{LogLevel::Info, Color::White()}, {LogLevel::Assert, Color::White()},
                                                {LogLevel::Warning, YELLOW},      {LogLevel::Exception, RED},
                                                {LogLevel::Warning, RED},         {LogLevel::Error, RED}};
    for (const auto& [level, color] : steps) {
        Log::Write(level, "line");
        EXPECT_EQ(Shown("FPS:")->color, color) << EnumName(level);
    }
    Tap("FPS:");
    // Six lines were written. The Assert is counted with the Error, which makes two, and the
    // Exception is counted as Fatal.
    for (const char* count : {"Info [1]", "Warning [2]", "Error [2]", "Fatal [1]"})
        EXPECT_TRUE(Shown(count)) << count;

    Tap("[Fatal] [09:05:07] line");
    EXPECT_TRUE(Shown("line\r\n\r\nat "));
    Tap("Clear");
    EXPECT_EQ(Shown("FPS:")->color, Color::White());
    EXPECT_TRUE(Shown("Error [0]"));
    // "Error [0]" is still on show here, so a lookup matches the start of a text and not a part
    // further on.
    EXPECT_FALSE(Shown("[") || Shown("line"));
}

TEST_F(DevtoolsTest, FilteredLinesAreStillCountedAndALongLogScrolls) {
    Tap("FPS:");
    // Tapping a level's count hides its lines, and a second tap shows them again. The 500 Info
    // lines then push the warning out of view until the wheel scrolls down to it.
    Tap("Info [0]");
    for (int line = 0; line < 500; ++line)
        Log::Info("chatter");
    Log::Warning("last");
    EXPECT_TRUE(Shown("Info [500]") && Shown("[Warning]"));
    EXPECT_FALSE(Shown("[Info]"));

    Tap("Info [500]");
    EXPECT_FALSE(Shown("[Warning]"));
    Input::Post({PointerEvent::Kind::Wheel, {300, 500}, -1000});
    play::Frames();
    EXPECT_TRUE(Shown("[Warning]"));
}

TEST_F(DevtoolsTest, ReturnHandsTheInstructionOverAndEmptiesTheField) {
    Tap("FPS:");
    Enter("gold 100");
    EXPECT_THAT(log.infos, ElementsAre("No gm instruction callback was registered!"));
    EXPECT_FALSE(Shown("gold"));

    std::string handled;
    // The handler returns true for a text that is not empty, and the line about the unregistered
    // callback is then not logged a second time.
    debugger->gmInstructionHandleCallback = {&log, [&](const std::string& text) { return !(handled = text).empty(); }};
    Enter("win");
    EXPECT_EQ(handled, "win");
    EXPECT_EQ(log.infos.size(), 1u);
}

TEST_F(DevtoolsTest, ThePagesChangeTheQualityAndQuit) {
    Tap("FPS:");
    Tap("Quality");
    for (int press = 0; press < 3; ++press)
        Tap("降低一级图形质量");
    EXPECT_TRUE(Shown("图形质量：Low [最低]"));
    for (int press = 0; press < 3; ++press)
        Tap("提升一级图形质量");
    EXPECT_TRUE(Shown("图形质量：High [最高]"));
    Tap("Environment");
    Tap("退出程序");
    EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(DevtoolsTest, TheConsoleMeasuresFramesAndIsAbsentWhenNotAllowed) {
    // Steps of 0.125 s make 1 / 0.125 = 8 frames a second; 24 of them last three seconds.
    for (int frame = 0; frame < 24; ++frame)
        Engine::Step(0.125f);
    EXPECT_TRUE(Shown("FPS:8"));
    debugger->AllowDebugging = false;
    EXPECT_FALSE(Shown(""));
    EXPECT_FALSE(Layer::At({10, 10}));
}

TEST_F(DevtoolsTest, EveryTenthTapSwitchesTheAdsDebugMode) {
    for (const bool before : {false, true}) {
        // The check before each tap shows that the earlier taps change nothing. The second round
        // shows that the count starts again, and leaves the mode off.
        for (int tap = 0; tap < DebugModeBtn::needClickTime; ++tap) {
            EXPECT_EQ(ADManager::DebugMode(), before);
            play::Tap("Debug/Card/Switch");
        }
        EXPECT_EQ(ADManager::DebugMode(), !before);
    }
}

} // namespace
} // namespace mirvel

/*
 * Runs the application's start sequence, from the preload picture to the lobby, on a fixed clock
 * and language. Some tests use the real lobby; others put an empty scene there and send its
 * messages themselves, to control their timing. Time passes only through the step helpers, so
 * windows can be checked shortly before and after a deadline. Further tests cover error reports,
 * keys, pauses and restarts after a change of language.
 */
#include <gmock/gmock.h>

#include "app/App.h"
#include "app/windows/WinTool.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "framework/messaging/Message.h"
#include "framework/scene/Core.h"
#include "framework/scene/GlobalAssets.h"
#include "framework/text/GameText.h"
#include "framework/text/LangueModel.h"
#include "framework/windows/WindowExtend.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/CharModel.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"
#include "ui/toolkit/controls/List.h"
#include "ui/toolkit/root/UIConfig.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// How far before and after a deadline the window is checked.
constexpr float MARGIN_SECONDS = 0.1f;
constexpr std::string_view PUZZLES_ENTRY = "FrontPage/Page/Puzzles"; // Its page covers the lobby after every start.

class StartupTest : public testing::Test, public Owner {
protected:
    StartupTest() {
        Device::FixLanguage(SystemLanguage::English);
        Clock::Fix({2024, 1, 1});
        // Added before the application starts, so that the first preload is counted too.
        Message::AddListener(MsgType::PRELOAD_FINISH, {this, [this] { ++preloadsFinished; }});
    }
    ~StartupTest() override { Engine::Shutdown(); }

    static void Launch() {
        App::Register();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(App::Start("Preload"));
        StepFrames(2);
    }

    // With an empty scene in the lobby's place, so that the test sends the lobby's messages.
    static void LaunchWithoutLobby() {
        App::Register();
        Scenes::Register("Lobby", [] {});
        ASSERT_TRUE(App::Start("Preload"));
        StepSeconds(0.5f);
    }

    void ExpectPreloadToCloseIn(float seconds) {
        // For 10 seconds the window must be open at 9.9 and closed at 10.1; for 0.5, open at 0.4
        // and closed at 0.6.
        StepSeconds(seconds - MARGIN_SECONDS);
        EXPECT_TRUE(WindowManager::IsOpened(WindowId::PRELOAD));
        StepSeconds(2 * MARGIN_SECONDS);
        EXPECT_FALSE(WindowManager::IsOpened(WindowId::PRELOAD));
        // Readiness that comes after the closing must not finish the preload again. Twelve seconds
        // outlast the ten-second wait, so a timer left running would show up in the count.
        Message::Send(MsgType::THIRD_INITILIZED);
        StepSeconds(12);
        EXPECT_EQ(preloadsFinished, 1);
    }

    static void ChooseLanguage(const char* code) {
        // Gives a restart from an earlier change time to finish before the lobby is touched.
        StepSeconds(2);
        if (play::Shows(PUZZLES_ENTRY))
            play::Tap(PUZZLES_ENTRY);
        WindowManager::Open(WindowId::LANGUE);
        const Component& pane = *WindowManager::GetWindow(WindowId::LANGUE)->contentPane();
        // The list's rows are named by language code. The position is read before any frame is
        // stepped, while the window just opened is certain to exist.
        const Vec2 row = pane.GetChild<List>("lstLangue")->GetChild(code)->RootBounds().center();
        Input::Post({PointerEvent::Kind::Press, row});
        Input::Post({PointerEvent::Kind::Release, row});
        // Handles the queued press and release, and carries out the restart if the language
        // changed.
        StepSeconds(2);
    }

    const LogCapture log;
    int preloadsFinished = 0;
};

TEST_F(StartupTest, TheStartPictureGivesWayToTheLobbyWithoutAComplaint) {
    Launch();
    StepSeconds(0.5f);
    EXPECT_EQ(UIRoot::inst().GetTopWindow(), WindowManager::GetWindow(WindowId::PRELOAD));
    StepSeconds(1);
    EXPECT_EQ(preloadsFinished, 1);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LOBBY));
    EXPECT_TRUE(CharModel::inst().isFirstAwake);
    EXPECT_TRUE(GlobalAssets::inst && UIConfig::buttonSound);
    // Registering the windows once more after the start must not log anything, as the checks below
    // confirm.
    WinTool::RegisteWindows();
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StartupTest, WithoutReadinessTheStartPictureGoesTenSecondsAfterTheLobbyShows) {
    LaunchWithoutLobby();
    Message::Send(MsgType::LOBBY_SHOW);
    ExpectPreloadToCloseIn(10);
}

TEST_F(StartupTest, ReadinessTakesTheStartPictureAwayOneSecondLater) {
    LaunchWithoutLobby();
    Message::Send(MsgType::THIRD_INITILIZED);
    StepSeconds(0.5f);
    Message::Send(MsgType::LOBBY_SHOW);
    // Readiness came 0.5 seconds before the lobby, so half of its one-second delay has passed and
    // 0.5 seconds remain.
    ExpectPreloadToCloseIn(0.5f);
}

TEST_F(StartupTest, ErrorsAreReportedAndWarningsAreNot) {
    struct Reports : AnalyticsBackEnd {
        void OnEvent(const std::string&, const std::optional<ServiceValues>&) override {}
        void OnLevelStart(const std::string&) override {}
        void OnLevelFinish(const std::string&) override {}
        void OnException(const std::string&, const std::string& reason, const std::string&) override {
            reasons.push_back(reason);
        }
        std::vector<std::string> reasons;
    } reports;
    LaunchWithoutLobby();
    ThirdSDK::inst().SetAnalyticsBackEnd(&reports);
    // Each level writes its own name as the message, so the collected reasons tell which levels
    // were reported and in what order.
    for (const LogLevel level : EnumValues<LogLevel>())
        Log::Write(level, std::string(EnumName(level)));
    EXPECT_THAT(reports.reasons, ElementsAre("Error", "Assert", "Exception"));
}

TEST_F(StartupTest, KeysAndPausesReachTheMessageBus) {
    LaunchWithoutLobby();
    std::string heard;
    Message::AddListener(MsgType::BACK_MENU_CLICK, Detached{[&] { heard += "back "; }});
    Message::AddListener(MsgType::APPLICATION_PAUSE, Detached{[&](const Payload& paused) {
                             heard += std::any_cast<bool>(paused) ? "pause " : "resume";
                         }});
    Input::PostKey(Key::Escape, true);
    Input::PostKey(Key::KeypadMinus, true);
    // The keys are queued and need frames to be handled. The pause messages below are expected
    // without any further frame.
    StepFrames(3);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_EQ(heard, "back pause resume");
    // The warning is the trace of the minus key, which asks for a window that is not registered
    // here.
    EXPECT_THAT(log.warnings, ElementsAre("@WindowManager unregister GM_CONSOLE"));
}

TEST_F(StartupTest, EachChangeOfLanguageRestartsCleanly) {
    Launch();
    const Core* core = Core::inst();
    // English is already in use, so choosing it must not restart anything, and the language window
    // stays open.
    ChooseLanguage("en_US");
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LANGUE));
    WindowManager::Close(WindowId::LANGUE);

    for (const auto& [code, settings] : {std::pair{"ja", "設定"}, {"zh_CN", "设置"}}) {
        ChooseLanguage(code);
        EXPECT_EQ(GameText::COMMON_8(), settings);
        EXPECT_EQ(LangueModel::inst().langueCode(), code);
        EXPECT_FALSE(UIRoot::inst().modalWaiting());
        EXPECT_THAT(UIRoot::inst().windows(), ElementsAre(WindowManager::GetWindow(WindowId::LOBBY)));
        // These objects outlive scene changes, so a restart that created them again would leave
        // two roots of one name.
        for (const char* persistent : {"Core", "GameInit", "ToolkitInit"})
            EXPECT_EQ(std::ranges::count(SceneObject::Roots(), persistent, &SceneObject::name), 1) << persistent;
        // The same object must survive, not an equal one created anew.
        EXPECT_EQ(Core::inst(), core);
    }
    // One from the launch and one from each of the two real changes; choosing English added none.
    EXPECT_EQ(preloadsFinished, 3);
    // Only complaints from the window manager fail the test; other warnings are let through.
    EXPECT_THAT(log.warnings, testing::Each(Not(testing::HasSubstr("@WindowManager"))));
}

} // namespace

} // namespace mirvel

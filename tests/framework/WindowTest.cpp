/*
 * Runs windows through their whole life in WindowManager: registering, building from opening
 * values, fading, hiding, closing and disposing. A sample window writes each stage into a shared
 * string, so one comparison checks both what happened and in which order. Tests steer a window
 * through a set-up function passed as its opening value, and through hooks called while it is
 * built or disposed. Weak pointers show whether an instance is really gone. Fades and input need
 * stepped frames, while windows without a fade open and close at once.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/system/Resources.h"
#include "framework/loading/UITool.h"
#include "framework/ui/ComponentBases.h"
#include "framework/windows/WindowInfo.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Kept outside the windows because its last entries are written while they are being disposed.
std::string story;

struct SampleFrame : GComponentExtend {
    static constexpr const char* URL = "ui://sample00dialog";
    static Owned<Component> CreateInstance() { return UIPackage::Create("ui://Sample/Dialog"); }
};

// Plays the frame that cannot be created, for the refusals below.
struct MissingFrame {
    static Owned<Component> CreateInstance() { return nullptr; }
};

// Writes its life into the story.
class SampleWindow : public WindowExtend {
public:
    using SetUp = Callback<void(SampleWindow&)>;

    SampleWindow() = default;
    // Runs the set-up during construction, before OnInit, so fit and fade settings are in place
    // when the window is built.
    explicit SampleWindow(const SetUp& setUp) { setUp(*this); }
    // Writes down what arrived, so a test can see how the opening values were converted.
    SampleWindow(const std::string& text, int small, int64_t large, Action action = {}) {
        story += fmt::format("{} {} {} {} ", text, small, large, static_cast<bool>(action));
    }

    void Dispose() override {
        story += "dispose ";
        // Runs before the base class takes the window apart. The hook is unset in most tests, so
        // calling an empty Action has to do nothing.
        whileDisposing();
        WindowExtend::Dispose();
    }

    Action whileBuilding;
    Action whileDisposing;

protected:
    void OnInit() override {
        WindowExtend::OnInit();
        // The manager still counts the window as opening at this point, which lets a test call it
        // from the middle of a build.
        whileBuilding();
    }
    void OnShown() override {
        WindowExtend::OnShown();
        story += "shown ";
    }
    void ReShow(const OpenValues& values) override {
        // Needs at least one opening value, so a test that shows a hidden window again has to pass
        // a number.
        story += fmt::format("reshow {} ", static_cast<int>(values.at(0)));
        WindowExtend::ReShow(values);
    }
};

class WindowTest : public testing::Test {
protected:
    static constexpr WindowId ASK = WindowId::ASK;
    static constexpr WindowId MENU = WindowId::MENU;

    WindowTest() {
        Resources::AddOverlay("tests/framework/fixtures");
        UIPackage::Bind<SampleFrame>();
        for (const WindowId id : {ASK, MENU})
            WindowManager::Register(WindowInfo::Of<SampleWindow, SampleFrame>(id, "Sample"));
    }
    // Shuts down before the fixture's members go, so the log is still there for messages written
    // meanwhile.
    ~WindowTest() override { Engine::Shutdown(); }

    // Opens with the set-up as the sole value, which selects the constructor taking one. The
    // result is weak and turns null once the window is destroyed.
    template <class SetUp>
    static Weak<WindowExtend> Open(WindowId id, SetUp setUp) {
        WindowManager::Open(id, SampleWindow::SetUp(Detached{setUp}));
        return WindowManager::GetWindow(id);
    }

    static void Tap(Vec2 position) {
        // Press and release are both queued before any frame runs; the frames then deliver them.
        Input::Post({PointerEvent::Kind::Press, position});
        Input::Post({PointerEvent::Kind::Release, position});
        StepFrames(2);
    }

    const LogCapture log;
};

TEST_F(WindowTest, ADialogOpensCentredAndItsCloseButtonDisposesIt) {
    // The callback runs when the window already counts as opened but before it is shown, as the
    // order in the story confirms.
    WindowManager::OpenThen(ASK, [] { story += WindowManager::IsOpened(ASK) ? "opened " : "too early "; });
    WindowExtend& window = *WindowManager::GetWindow(ASK);
    // Centred on a root of 640 by 1136: (640 - 400) / 2 = 120 and (1136 - 300) / 2 = 418.
    EXPECT_EQ(window.box(), (Rect{120, 418, 400, 300}));
    EXPECT_EQ(window.frame()->GetChild("imgBangs")->height(), 20);
    EXPECT_THAT(window.uuid(), testing::MatchesRegex("[0-9a-f]{32}"));
    window.onClosed.Add([] { story += "closed "; });

    // Inside the dialog, 30 from its right edge and 22 below its top, where the close button is.
    Tap({490, 440});
    EXPECT_EQ(story, "opened shown closed dispose ");
    EXPECT_FALSE(WindowManager::IsOpened(ASK) || WindowManager::HasWindowInStage());
}

TEST_F(WindowTest, AFullScreenWindowFillsTheRootAndKeepsNoRoomForANotch) {
    const auto window = Open(ASK, [](SampleWindow& self) { self.fitType = FitScreen::FullScreen; });
    EXPECT_EQ(window->contentPane()->size(), UIRoot::inst().size());
    EXPECT_EQ(window->frame()->GetChild("imgBangs")->height(), 0);
}

TEST_F(WindowTest, EveryRefusalLogsItsText) {
    WindowManager::Open(WindowId::GM_CONSOLE);
    // Refused with a warning, and the first registration stays. With this frame the window opened
    // next could not be built.
    WindowManager::Register(WindowInfo::Of<SampleWindow, MissingFrame>(ASK));
    const auto window = Open(ASK, [](SampleWindow& self) {
        self.fadeOutType = FadeOutType::ScaleOut;
        self.whileBuilding = [] {
            // Both calls arrive while the window is still being built, so each is refused with its
            // own warning.
            WindowManager::Open(ASK);
            WindowManager::Close(ASK);
        };
    });
    // The window is already on stage, so the request is refused and its callback does not run.
    WindowManager::OpenThen(ASK, [] { story += "never "; });
    // An unknown uuid is ignored without a warning.
    WindowManager::Close("no such uuid");
    // Starts the fade out. Until it ends the window counts as closing, and opening or closing it
    // is refused.
    window->Close();
    WindowManager::Open(ASK);
    WindowManager::Open(MENU);
    WindowManager::CloseAllWindow();

    EXPECT_THAT(
        log.warnings,
        ElementsAre("@WindowManager unregister GM_CONSOLE", "@WindowManager registered ASK",
                    "@WindowManager can't open opening window ASK", "@WindowManager can't close opening window ASK",
                    "@WindowManager window has added into stage ASK", "@WindowManager can't open closing window ASK",
                    "@WindowManager can't close closing window ASK"));
    // Time for the fade to end. MENU has none and was disposed at once, so the second "dispose" is
    // ASK's.
    StepSeconds(0.4f);
    EXPECT_EQ(story, "shown shown dispose dispose ");
}

TEST_F(WindowTest, OpenValuesChooseAndFillTheConstructor) {
    // Numbers may change their width if the value fits: an int64_t 1 goes into the int and an int
    // 2 into the int64_t. A null pointer becomes an empty action.
    WindowManager::Open(ASK, "text", int64_t{1}, 2, nullptr);
    WindowManager::Open(MENU, std::string_view("view"), 3u, int64_t{1} << 40, Detached{[] {}});
    EXPECT_EQ(story, "text 1 2 false shown view 3 1099511627776 true shown ");
    WindowManager::CloseAllWindow();

    // Each of the four fails for its own reason: a missing argument, a number given as text, a
    // null given as text, and 2 to the power of 40, which does not fit an int.
    WindowManager::Open(ASK, "two", 2);
    WindowManager::Open(ASK, 1, 2, 3);
    WindowManager::Open(ASK, nullptr, 2, 3);
    WindowManager::Open(ASK, "too large", int64_t{1} << 40, 3);
    EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("no constructor of ASK"))));
    EXPECT_EQ(WindowManager::GetWindow(ASK), nullptr);
}

TEST_F(WindowTest, AHiddenWindowComesBackAsTheSameInstanceAndCanStillBeClosed) {
    const auto window = Open(ASK, [](SampleWindow&) {});
    // The flag hides the window instead of disposing it: it leaves the stage but still counts as
    // opened.
    WindowManager::Close(ASK, true);
    EXPECT_TRUE(WindowManager::IsOpened(ASK));
    EXPECT_FALSE(WindowManager::HasWindowInStage());

    WindowManager::OpenThen(
        ASK, [] { story += "opened "; }, 7);
    EXPECT_EQ(WindowManager::GetWindow(ASK), window.get());
    window->Close(true);
    // Has to reach hidden windows as well, or the story would lack its "dispose".
    WindowManager::CloseAllWindow();
    EXPECT_EQ(story, "shown reshow 7 opened shown dispose ");
    EXPECT_FALSE(WindowManager::IsOpened(ASK) || WindowManager::IsClosing(ASK));
}

TEST_F(WindowTest, AWindowMayBeOpenedAgainFromItsOwnDisposal) {
    // The second window is opened without values, so its own hook is empty and the chain ends
    // there.
    const auto first = Open(ASK, [](SampleWindow& self) { self.whileDisposing = [] { WindowManager::Open(ASK); }; });
    WindowManager::CloseAllWindow();
    EXPECT_FALSE(first);
    // The new window survives the call that closed the old one. The empty log shows that ASK no
    // longer counts as closing when Dispose runs.
    EXPECT_TRUE(WindowManager::HasWindowInStage());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(WindowTest, AWindowThatCannotBeBuiltLeavesNothingBehind) {
    WindowManager::Register(WindowInfo::Of<SampleWindow, SampleFrame>(WindowId::SCORE, "NoSuchPackage"));
    WindowManager::Register(WindowInfo::Of<SampleWindow, MissingFrame>(WindowId::FINISH, "Sample"));
    // SCORE comes twice to show that a failure leaves no state behind: the second try meets the
    // same package error, not a refusal for a window still opening.
    for (const WindowId id : {WindowId::SCORE, WindowId::SCORE, WindowId::FINISH}) {
        WindowManager::Open(id);
        EXPECT_FALSE(WindowManager::IsOpening(id));
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("NoSuchPackage"), HasSubstr("NoSuchPackage"), HasSubstr("FINISH")));
    EXPECT_THAT(UIRoot::inst().windows(), IsEmpty());
}

TEST_F(WindowTest, FadesMoveTheContentAndHoldBackTouches) {
    const struct {
        FadeInType in;
        FadeOutType out;
        // Where the content starts when fading in and where it ends when fading out, as an offset
        // from its resting place.
        Vec2 away;
        float scale;
    } cases[] = {
        {FadeInType::ScaleIn, FadeOutType::ScaleOut, {0, 0}, 0},
        {FadeInType::UpIn, FadeOutType::UpOut, {0, -1136}, 1},
        {FadeInType::DownIn, FadeOutType::DownOut, {0, 1136}, 1},
        {FadeInType::LeftIn, FadeOutType::LeftOut, {-640, 0}, 1},
        {FadeInType::RightIn, FadeOutType::RightOut, {640, 0}, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.in));
        story.clear();
        const auto window = Open(ASK, [&](SampleWindow& self) {
            self.fadeInType = test.in;
            self.fadeOutType = test.out;
            // With an even pace the halfway point can be worked out, which the check during
            // closing relies on.
            self.fadeOutEase = Ease::Linear;
        });
        const Component& pane = *window->contentPane();
        EXPECT_EQ(std::tuple(pane.position(), pane.scale().x, window->alpha()), std::tuple(test.away, test.scale, 0));
        StepSeconds(0.45f);
        // Just before the fade in ends the content takes no touches and the window has not been
        // reported as shown.
        EXPECT_FALSE(pane.touchable() || !story.empty());
        StepSeconds(0.1f);
        EXPECT_EQ(std::tuple(pane.position(), pane.scale().x, pane.touchable()), std::tuple(Vec2(0), 1, true));

        window->Close();
        StepSeconds(0.15f);
        // After 0.15 seconds the content is halfway, for example at -320 on its way to -640. A
        // scale going from 1 to 0 is then at 0.5.
        EXPECT_LT(glm::distance(pane.position(), test.away / 2.0f), 1);
        EXPECT_NEAR(pane.scale().x, (1 + test.scale) / 2, 0.01);
        StepSeconds(0.2f);
        EXPECT_EQ(story, "shown dispose ");
    }
}

TEST_F(WindowTest, TheBackKeyClosesOnlyTheTopWindowAndTheBackdropItsOwn) {
    const auto setUp = [](SampleWindow& self) {
        self.closeWhenEscape = self.useModal = self.closeWhenClickModal = true;
    };
    const auto lower = Open(ASK, setUp);
    const auto upper = Open(MENU, setUp);
    Input::PostKey(Key::Escape, true);
    StepFrames(3);
    // Both windows would close on Escape, but one key press reaches the upper one alone.
    EXPECT_TRUE(lower && !upper);
    // Well outside the dialog's box, so the tap lands on the backdrop of the window that is left.
    Tap({5, 1130});
    EXPECT_FALSE(lower);
}

TEST_F(WindowTest, AComponentHoldsItsThemeProxyUntilItIsDisposed) {
    Weak<Owner> proxy;
    ThemeProxyHook::create = Detached{[&](Component& component) {
        auto made = std::make_unique<Owner>();
        // The returned pointer hands over ownership, so the test keeps just a weak one, and only
        // for a component that has a frame.
        proxy = component.GetChild("frame") ? made.get() : nullptr;
        return made;
    }};
    WindowManager::Open(ASK);
    EXPECT_TRUE(proxy);
    WindowManager::Close(ASK);
    EXPECT_FALSE(proxy);
}

TEST_F(WindowTest, ARestartRemovesOnlyTheFlaggedPackages) {
    const Action note = [] { story += "loaded "; };
    // Passing false exempts the package from the removal below; left out, the package is removed.
    UITool::LoadUIPackage("Sample", note, false);
    UITool::LoadUIPackage("Preload", note);
    // Loading a package that is already there still calls back, which makes four entries in the
    // story for four calls.
    UITool::LoadUIPackage("Preload", note);
    UITool::RemoveAllPackage();
    EXPECT_TRUE(UIPackage::IsAdded("Sample"));
    EXPECT_FALSE(UIPackage::IsAdded("Preload"));
    UITool::LoadUIPackage("Preload", note);
    EXPECT_TRUE(UIPackage::IsAdded("Preload"));
    EXPECT_EQ(story, "loaded loaded loaded loaded ");
}

} // namespace

} // namespace mirvel

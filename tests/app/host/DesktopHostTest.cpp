#include "app/host/DesktopHost.h"

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetCanvas.h"
#include "framework/text/LangueModel.h"
#include "platform/ads/ADManager.h"
#include "platform/channel/ClientIdeMessage.h"
#include "platform/gate/JPrivacyPolicy.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using namespace testing;

// The real host and gate, in front of a start scene that is one big button.
class DesktopHostTest : public Test, public Owner {
protected:
    // English is fixed first because the tests compare English texts. The preferences must be open
    // before the gate loads, since it looks there for an earlier consent.
    DesktopHostTest() {
        Device::FixLanguage(SystemLanguage::English);
        EXPECT_TRUE(Prefs::Open(folder.path()));
        DesktopHost::Install();
        Scenes::Register(
            "Start", {this, [this] {
                          SceneObject& page = widgets::WidgetCanvas::Create("Page", Layer::TOOLKIT_ORDER).object();
                          // The button fills the page, so a tap that gets past whatever lies in
                          // front raises clicks.
                          widgets::Create<widgets::Button>(page, "Button", widgets::FILL).onClick.Add(Count(clicks));
                      }});
        OpenGate();
    }

    ~DesktopHostTest() override {
        // Shutting down before the check makes errors logged during the shutdown count as well.
        // The members, the folder among them, are destroyed only after this body.
        Engine::Shutdown();
        EXPECT_THAT(log.errors, IsEmpty());
    }

    static void OpenGate() {
        Scenes::Load(0);
        // The gate needs both frames: with consent stored, the first still ends in "Gate" and the
        // second reaches "Start".
        play::Frames(2);
    }
    static void Agree() { play::Tap("Gate/View/Card/Agree"); }

    Action Count(int& counter) {
        return {this, [&counter] { ++counter; }};
    }
    void AskForVideo() { ADManager::ShowVideo(Count(paid), ADTag::ExtraCoin_Fenu, Count(failed)); }

    LogCapture log;
    TempFolder folder;
    int clicks = 0;
    int paid = 0;
    int failed = 0;
};

TEST_F(DesktopHostTest, DecliningQuitsAndStoresNothing) {
    play::Tap("Gate/View/Card/Decline");
    EXPECT_TRUE(Engine::quitRequested());
    EXPECT_FALSE(Prefs::HasKey(JPrivacyPolicy::CONSENT_KEY));
    EXPECT_EQ(Scenes::active(), "Gate");
}

TEST_F(DesktopHostTest, AfterAgreeingTheNextRunGoesStraightOn) {
    Agree();
    EXPECT_EQ(Scenes::active(), "Start");
    // Closing and reopening the same folder plays the part of a new run, so the consent has to
    // come from storage and not from memory.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(folder.path()));
    // Key and value are written out, so a change to what is stored fails here.
    EXPECT_EQ(Prefs::GetString("Agree to the privacy policy"), "Agreed");

    Scenes::Load(0);
    play::Frames();
    EXPECT_EQ(Scenes::active(), "Gate");
    // With consent stored, the gate is active for one frame but must not show its view.
    EXPECT_FALSE(play::Shows("Gate/View"));
    play::Frames();
    EXPECT_EQ(Scenes::active(), "Start");
}

TEST_F(DesktopHostTest, AJumpPassesTheGateWithoutStoringConsent) {
    ClientIdeMessage::Instance()->callSHowPP("check");
    play::Frames();
    EXPECT_TRUE(play::Shows("Gate/View"));
    ClientIdeMessage::Instance()->callSHowPP("jump");
    play::Frames();
    EXPECT_EQ(Scenes::active(), "Start");
    EXPECT_FALSE(Prefs::HasKey(JPrivacyPolicy::CONSENT_KEY));
}

TEST_F(DesktopHostTest, ThePolicyCanBeReadAndClosedInBothPlaces) {
    // The policy opens in the host's own panel from the card and in the gate's details from the
    // info button. Each is opened twice, to be closed once by its button and once by the back key.
    for (const auto& [opener, panel] : {std::pair<std::string, std::string>("Gate/View/Card/Policy", "Host/Policy"),
                                        {"Gate/View/Info", "Gate/View/Details"}}) {
        play::Tap(opener);
        play::Frames();
        EXPECT_THAT(play::TextAt(panel + "/Card/Scroll"), StartsWith("Everything stays on this device."));
        play::Tap(panel + "/Card/Close");
        EXPECT_FALSE(play::Shows(panel));

        play::Tap(opener);
        play::Frames();
        EXPECT_TRUE(play::Shows(panel));
        play::PressBack();
        EXPECT_FALSE(play::Shows(panel));
    }

    play::Tap("Gate/View/Info");
    // This value must neither close the open details nor replace their text.
    ClientIdeMessage::Instance()->callYSVal("-1");
    EXPECT_TRUE(play::Shows("Gate/View/Details"));
    EXPECT_THAT(play::TextAt("Gate/View/Details/Card/Scroll"), StartsWith("Everything"));
}

TEST_F(DesktopHostTest, AVideoSwallowsInputAndPaysOnceAfterThreeSeconds) {
    Agree();
    AskForVideo();
    play::For(2);
    AskForVideo(); // It takes over the running countdown.
    play::PressBack();
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    play::Tap("Page/Button");
    EXPECT_FALSE(Input::pointerReleased());
    // Time runs from the first request: 2 + 0.9 seconds is still too early, and the next 0.1
    // completes the three. Had the second request restarted the countdown, payment would come only
    // after five.
    play::For(0.9f);
    EXPECT_EQ(paid, 0);

    play::For(0.1f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(play::Shows("Host/Video"));
    EXPECT_EQ(play::TextAt("Host/Notice"), "The test video succeeded");
    // The extra seconds would reveal a second payment from the request that was taken over.
    play::For(4);
    EXPECT_EQ(std::tuple(paid, failed, clicks), std::tuple(1, 0, 0));
}

TEST_F(DesktopHostTest, ACancelledVideoPaysNothingAndMayBeRetriedAtOnce) {
    Agree();
    // The failure callback asks for the next video while the first is still being cancelled. It
    // does not count, so only the second cancel raises failed, to 1.
    ADManager::ShowVideo(Count(paid), "Get_Coin", {this, [this] { AskForVideo(); }});
    play::Tap("Host/Video/Card/Cancel");
    play::For(1);
    play::Tap("Host/Video/Card/Cancel");
    play::For(4);
    EXPECT_EQ(std::tuple(paid, failed), std::tuple(0, 1));
    EXPECT_FALSE(play::Shows("Host/Video"));
}

TEST_F(DesktopHostTest, ANoticeLastsTwoSecondsAndLetsClicksThrough) {
    Agree();
    ADManager::ShowToast("Not enough coins"); // Callers translate their notices.
    play::Tap("Host/Notice");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(play::TextAt("Host/Notice"), "Not enough coins");
    // The host must show the text as it is, without looking it up as a key.
    EXPECT_FALSE(LangueModel::inst().untranslated().contains("Not enough coins"));
    play::For(1.9f);
    EXPECT_TRUE(play::Shows("Host/Notice"));
    play::For(0.1f);
    EXPECT_FALSE(play::Shows("Host/Notice"));
}

TEST_F(DesktopHostTest, AnswersComeWithTheNextFrame) {
    const ChannelObj desktop{Channel::other, Platform::Pc, "", false, true, false, true, false, true};
    EXPECT_EQ(ADManager::channelInfo(), desktop);

    // Unset means no answer yet, which differs from an answer with zero paths.
    std::optional<size_t> bundles;
    ClientIdeSystem::Control(
        ClientIde::ABPath, PathsCallback(this, [&](const std::vector<std::string>& paths) { bundles = paths.size(); }));
    ADManager::Quit();
    // Neither the paths nor the quit may take effect inside the call itself.
    EXPECT_FALSE(bundles || Engine::quitRequested());
    play::Frames();
    EXPECT_EQ(bundles, 0u);
    EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(DesktopHostTest, TheServicesReportReadyOnce) {
    int ready = 0;
    ThirdEvent::inst().AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE, {this, [&] { ++ready; }});
    for (int start = 0; start < 2; ++start)
        DesktopHost::StartServices([](const Action& action) { action(); });
    EXPECT_EQ(ready, 1);
}

} // namespace
} // namespace mirvel

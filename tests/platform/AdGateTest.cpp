/*
 * Checks what ADManager and the widgets that depend on the channel ask of the platform, with the
 * test playing the platform's part. Requests go out as lines of text, and callMsg, callFail or
 * callChannel delivers an answer. Heard returns the lines and notes gathered since its last call
 * and clears them, so each comparison covers only the steps just before it.
 */
#include "engine/system/Prefs.h"
#include "engine/widgets/WidgetCanvas.h"
#include "platform/PlatformTemplates.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AdRestriction.h"
#include "platform/store_ads/AdAgent.h"
#include "platform/widgets/AdWidgets.h"
#include "platform/widgets/PlatformBtn.h"
#include "platform/widgets/QuitBtn.h"
#include "tests/platform/ChannelFixture.h"

namespace mirvel {
namespace {

class AdGateTest : public ChannelFixture {
protected:
    void StartOnChannel(const std::string& json) {
        ADManager::Instance();
        app.callChannel(json);
        // Throws away the onChannelInfo() line that creating the manager sends.
        Heard();
    }

    SceneObject& AddButton(std::string name) {
        // Buttons 90 high stand 100 apart by their order on the page, so a tap meets only one.
        const Vec2 position{0, 100 * page.childCount()};
        auto& button =
            widgets::Create<widgets::Button>(page, std::move(name), {.position = position, .size = {90, 90}});
        button.AddLabel("");
        return button.object();
    }

    SceneObject& page = widgets::WidgetCanvas::Create("Page", 0).object();
};

TEST_F(AdGateTest, AVideoAlertsAndThenPaysAndAFailurePaysNothing) {
    ADManager::ShowVideo(Note("paid"), ADTag::Roulette_Fenu);
    app.callMsg("ok");
    EXPECT_EQ(Heard(), (Lines{"TestADShowVideo(Roulette_Fenu)", "ADShowAlert(测试视频成功了)", "paid"}));

    ADManager::ShowVideo(Note("paid"), "Get_Coin", Note("failed"));
    app.callFail("cancelled");
    ADManager::ShowVideo(Note("paid"), ADTag{999});
    // This video has no failure callback. The failure still ends it: the earlier "failed" note is
    // not run again, and the late "ok" pays nothing.
    app.callFail("cancelled");
    app.callMsg("ok");
    EXPECT_EQ(Heard(), (Lines{"TestADShowVideo(Get_Coin)", "failed", "TestADShowVideo(999)"}));
}

TEST_F(AdGateTest, RefusedRequestsAreSilentAndTagsAreAlwaysRestricted) {
    ADManager::restriction().useRealTime = true;
    ADManager::ShowCustom(ADTag::WinAD, false);
    ADManager::ShowVideo(Note("paid"), "x", Note("failed"), true);
    ADManager::ShowInterstitial("x", true);
    ADManager::ShowIconAD(true, "x");
    EXPECT_EQ(Heard(), Lines{});

    // A tag given as text goes through with false, where ADTag::WinAD did not. Of the five
    // requests from here on only the last is refused, once debug mode is off again.
    ADManager::ShowCustom("107", false);
    ADManager::SetDebugMode(true);
    ADManager::ShowCustom(ADTag::InterViewAD);
    ADManager::ShowInterstitial("x", true);
    ADManager::ShowIconAD(true, "y");
    ADManager::SetDebugMode(false);
    ADManager::ShowCustom(ADTag::InterViewAD);
    EXPECT_EQ(Heard(), (Lines{"ADShowNative(101)", "ADShowNative(101)", "ADInterstitial(x)", "showIconNavtive(y)"}));
}

TEST_F(AdGateTest, QuitWaitsForItsOwnChannelAnswer) {
    ADManager::Instance();
    // Creating the manager has already asked for the channel info, so two answers are due. Only
    // the second brings up ADShowQuit(), and its empty object leaves showExit as the first answer
    // set it.
    ADManager::Quit();
    EXPECT_EQ(ADManager::channelInfo(), ChannelObj{});
    app.callChannel(R"({"showExit":true})");
    EXPECT_EQ(Heard(), (Lines{"onChannelInfo()", "onChannelInfo()"}));
    app.callChannel("{}");
    EXPECT_EQ(Heard(), Lines{"ADShowQuit()"});
    EXPECT_TRUE(ADManager::channelInfo().showExit);
}

TEST_F(AdGateTest, TheChannelDecidesWhichButtonsShow) {
    StartOnChannel(R"({"ysclBtn":true,"showMail":true,"mail":"help@example.org","showLogout":true})");
    for (const BtnType type : EnumValues<BtnType>())
        AddButton(std::string(EnumName(type))).Add<PlatformBtn>(type);
    AddButton("Icon").Add<ADIcon>();
    play::Frames();

    EXPECT_FALSE(play::Shows("Page/MoreGame"));
    EXPECT_FALSE(play::Shows("Page/Icon"));
    EXPECT_EQ(play::TextAt("Page/Email"), "help@example.org");
    for (const char* path : {"Page/Privacy", "Page/Email", "Page/Logout"})
        play::Tap(path);
    EXPECT_EQ(Heard(), (Lines{"YinSiZhengCe()", "onLogout()"}));
}

TEST_F(AdGateTest, TheQuitButtonAsksOnlyWhereTheChannelWantsIt) {
    AddButton("Quit").Add<QuitBtn>();
    play::Frames();
    play::Tap("Page/Quit");
    // An empty answer also ends the wait, and ADShowQuit() follows.
    app.callChannel("");
    EXPECT_EQ(Heard(), (Lines{"onChannelInfo()", "ADShowQuit()"}));

    // With showExit the button opens its own QuitView, which Cancel and the back key close without
    // a call. Exit goes on to ask for the channel info, as ADManager::Quit does.
    StartOnChannel(R"({"showExit":true})");
    play::Tap("Page/Quit");
    play::Tap("Page/Quit/QuitView/Card/Cancel");
    play::Tap("Page/Quit");
    play::PressBack();
    EXPECT_FALSE(play::Shows("Page/Quit/QuitView"));
    EXPECT_EQ(Heard(), Lines{});

    play::Tap("Page/Quit");
    play::Tap("Page/Quit/QuitView/Card/Exit");
    EXPECT_EQ(Heard(), Lines{"onChannelInfo()"});
}

TEST_F(AdGateTest, OneNativeTimerAsksEveryInterval) {
    SceneObject::Create("First").Add<NativeTimer>().panel = Template::Make("Panel", [] {});
    SceneObject::Create("Second").Add<NativeTimer>();
    play::For(29.5f);
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_FALSE(play::Shows("Second"));
    // 60.5 seconds in all cover the 30 second interval twice. Two lines instead of four show that
    // the second timer, whose object is hidden, asks nothing.
    play::For(31);
    EXPECT_EQ(Heard(), (Lines{"ADShowNative(101)", "ADShowNative(101)"}));
    EXPECT_TRUE(play::Shows("Panel"));
}

TEST_F(AdGateTest, AdviceShowsOnceForThreeSeconds) {
    SceneObject::Create("First").Add<Advice>();
    SceneObject::Create("Second").Add<Advice>();
    play::For(2.9f);
    EXPECT_TRUE(play::Shows("First"));
    EXPECT_FALSE(play::Shows("Second"));
    play::For(0.2f);
    EXPECT_FALSE(play::Shows("First"));
}

TEST_F(AdGateTest, OneAgentStaysAndItsCountsOnlyGrow) {
    PlatformTemplates::Register();
    SceneObject::Create("First").Add<AdAgent>();
    EXPECT_EQ(SceneObject::Create("Second").Add<AdAgent>().object().childCount(), 0);
    play::Frames();
    EXPECT_TRUE(play::Shows("First/IronSourceEventsPrefab"));
    EXPECT_FALSE(play::Shows("Second"));

    AdAgent::ShowOnce4DailySave("x");
    // The day changes between the two calls, and the stored count goes on to 2 instead of starting
    // again at 1.
    Clock::Fix({2031, 1, 1});
    AdAgent::ShowOnce4DailySave("x");
    EXPECT_EQ(Prefs::GetInt("AD_x_ONLY"), 2);
}

} // namespace
} // namespace mirvel

#include "engine/scene/Scenes.h"
#include "platform/channel/HostWidgets.h"
#include "tests/platform/ChannelFixture.h"

namespace mirvel {
namespace {

using testing::Contains;

class ChannelTest : public ChannelFixture {
protected:
    ResultCallback Recorder(std::string who) {
        return {this, [this, who](bool result) { results.push_back(fmt::format("{} {}", who, result)); }};
    }

    void AskForChannel() {
        ClientIdeSystem::Control(ClientIde::ChannelInfo,
                                 ChannelCallback(this, [this](const ChannelObj& info) { channels.push_back(info); }));
    }

    Lines results;
    std::vector<ChannelObj> channels;
};

TEST_F(ChannelTest, EachOverloadSendsItsNameAndParameter) {
    ClientIdeSystem::Control("a");
    ClientIdeSystem::Control("b", 7);
    ClientIdeSystem::Control("c", "literal");
    ClientIdeSystem::Control("d", true);
    ClientIdeSystem::Control("e", false);
    ClientIdeSystem::Control("f", "text", true);
    EXPECT_EQ(Heard(), (Lines{"a()", "b(7)", "c(literal)", "Testd()", "e()", "Testf(text)"}));
    EXPECT_THAT(log.infos, Contains("<color=#005aff> ============== Cell: b , parame: 7 ============ </color>"));
}

TEST_F(ChannelTest, TheFirstReceiverOutlivesScenesAndASecondDestroysItself) {
    Scenes::Register("Next", [] { SceneObject::Create("Second").Add<ClientIdeMessage>(); });
    Scenes::Load("Next");
    play::Frames(2);
    EXPECT_EQ(ClientIdeMessage::Instance(), &app);
    EXPECT_EQ(SceneObject::FindPath("Second"), nullptr);
    EXPECT_EQ(Heard(), Lines{}) << "only the first reports that it is ready";
}

TEST_F(ChannelTest, OnlyTheLatestVideoRequestIsAnsweredAndOnlyOnce) {
    ClientIdeSystem::Control(ClientIde::Video, "x", Recorder("first"));
    ClientIdeSystem::Control(ClientIde::Video, "y", true, Recorder("second"));
    ClientIdeSystem::Control(ClientIde::Native, "z", Recorder("no video"));
    app.callMsg("");
    EXPECT_EQ(results, Lines{});
    app.callMsg("ok");
    app.callMsg("ok");
    app.callFail("late");
    EXPECT_EQ(results, Lines{"second true"});
}

TEST_F(ChannelTest, ARequestMadeFromInsideAnAnswerStaysParked) {
    ClientIdeSystem::Control(ClientIde::Video, "", ResultCallback(this, [this] {
                                 ClientIdeSystem::Control(ClientIde::Video, "", Recorder("again"));
                             }));
    app.callMsg("ok");
    app.callFail("no fill");

    const TextCallback again(this, [this](const std::string& text) { results.push_back(text); });
    ClientIdeSystem::Control(ClientIde::YsclVal,
                             TextCallback(this, [&] { ClientIdeSystem::Control(ClientIde::YsclVal, again); }));
    app.callYSVal("");
    app.callYSVal("policy");
    EXPECT_EQ(results, (Lines{"again false", "policy"}));
}

TEST_F(ChannelTest, OneChannelAnswerServesOneRequest) {
    for (int request = 0; request < 4; ++request)
        AskForChannel();
    app.callChannel("");
    EXPECT_EQ(channels, std::vector{ChannelObj{}});

    app.callChannel(R"({"channelName":"g233","platform":"Ohter","mail":"a@b","showMail":true,"safeSize":12})");
    app.callChannel("");
    app.callChannel(R"({"showExit":true})");
    const ChannelObj full{Channel::g233, Platform::Ohter, "a@b", false, false, true, false, false, false, false, 12};
    EXPECT_EQ(channels, (std::vector<ChannelObj>{{}, full, full, {.showExit = true}}));
}

TEST_F(ChannelTest, ABadChannelAnswerChangesNothing) {
    AskForChannel();
    const Lines bad{"{", "[]", R"({"mail":"a","channelName":"moon"})", R"({"platform":"pc"})", R"({"ysclBtn":"yes"})"};
    for (const std::string& answer : bad)
        app.callChannel(answer);
    EXPECT_EQ(log.errors.size(), bad.size());
    EXPECT_TRUE(channels.empty());
    app.callChannel("");
    EXPECT_EQ(channels, std::vector{ChannelObj{}});
}

TEST_F(ChannelTest, AnswersForMissingWidgetsAreLoggedAndDropped) {
    app.callNaviteData(R"({"code":200,"adList":[{}]})");
    app.callIconNaviteData(R"({"code":200,"adList":[{}]})");
    app.hideNavite();
    app.hideIconNavite();
    app.IconSetActive("true");
    app.abMask("");
    app.callAcceptOperate("Random props");
    app.callSHowPP("jump");
    EXPECT_EQ(log.warnings.size(), 8u);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(ChannelTest, TheHostStartsPromotionsAndLiftsTheMask) {
    SceneObject& root = SceneObject::Create("Root");
    root.Add<JOperateFunction>().LBR = Template::Make("Rain", [](SceneObject& rain) { rain.SetActive(false); });
    for (const char* type : {"Lucky bag rain", "Random props", "other"})
        app.callAcceptOperate(type);
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_TRUE(play::Shows("Root/Rain"));

    root.Add<JADMask>().View = root.Find("Rain");
    app.abMask("anything");
    EXPECT_FALSE(play::Shows("Root/Rain"));
}

} // namespace
} // namespace mirvel

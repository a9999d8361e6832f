// What the host and the services answer.
#include "engine/net/WebRequest.h"
#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "lobby/save/RemoteSaveManager.h"
#include "platform/PlatformTemplates.h"
#include "platform/ads/AdRestriction.h"
#include "platform/ads/LookupAnswers.h"
#include "platform/channel/ClientIdeMessage.h"
#include "platform/native_ads/ADCanvasInfo.h"
#include "tools/drive/mutation/Reader.h"

namespace mirvel::drive {
namespace {

// About one text in twenty gets a drawn frame. A hash picks them, so the same text gets the same
// decision throughout a run.
constexpr size_t READ_PER_DRAWN = 20;
constexpr IVec2 AD_PIXELS{16, 9};
constexpr int HTTP_OK = 200;

constexpr const char* CHANNEL = R"({"channelName":"g233","platform":"Pc","mail":"help@example.org","showMail":true,
"moreGames":false,"ysclBtn":true,"showAdIcon":true,"showLogout":true,"showExit":true,"safeSize":12})";
// Holds both a list of ads and the placement of an icon, because HearNativeAd gives this one text
// to both callbacks.
constexpr const char* NATIVE_AD = R"({"code":200,"adList":[{"adId":"a1","title":"Title","desc":"Text","source":"Shop",
"icon":"http://ads.invalid/i.png","imgUrlList":["http://ads.invalid/1.png","http://ads.invalid/2.png",
"http://ads.invalid/3.png"],"videoUrlList":[],"clickBtnTxt":"Get","creativeType":8,"interactionType":1}],
"config":{"closeBgBtn":true,"isTextBtn":true,"closeBtnWidth":40,"closeBtnHeight":40,"closePosX":5,"closePosY":5},
"icon":{"type":1,"horizontal":"left","vertical":"top","horizontal_num":10,"vertical_num":20}})";
constexpr const char* ADDRESS = R"({"code":200,"data":{"country":"中国","province":"江苏省","city":"苏州市",
"ip":"192.0.2.1","server_time":1700000000}})";
// Plumber's record is JSON inside a string, while sudoku's is a plain object, so changes reach
// both shapes.
constexpr const char* CLOUD_SAVE = R"({"gold":77,"tipsCnt":2,"lastRewardDay":60,"RewardDayCount":3,"loginRwd":1,
"onlineRewardTime":1700000000,"Plumber":{"1_1":"{\"lv\":1,\"stg\":1,\"t\":0}"},"sudoku":{"2_5":{"lv":2,"stg":5,"t":60}},
"unlockedInfo":{"a":"{\"gameName\":3,\"gameMode\":2,\"unlockCount\":10}"}})";

// The instance must exist by now, so the readers that come through here are registered with
// Needs::App.
ClientIdeMessage& Receiver() {
    return *ClientIdeMessage::Instance();
}

// The request is made anew before each answer, so callChannel has a ChannelInfo request ahead of
// it every time.
void HearChannel(const std::string& text) {
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback());
    Receiver().callChannel(text);
}

void AnswerDownloadsWithAPicture() {
    const std::filesystem::path file = Prefs::folder() / "ad.png";
    Accepted(Renderer(AD_PIXELS).WritePng(file));
    WebRequest::SetStandIn(Detached{
        [picture = WebResponse{HTTP_OK, *ReadFile(file)}](const std::string&, const std::string&) { return picture; }});
}

void HearNativeAd(const std::string& text) {
    if (!SceneObject::FindOfType<ADCanvasInfo>()) {
        AnswerDownloadsWithAPicture();
        Template::Load(PlatformTemplates::AD_CANVAS)->Instantiate();
        Template::Load(PlatformTemplates::AD_ICON_CANVAS)->Instantiate();
    }
    Receiver().callNaviteData(text);
    Receiver().callIconNaviteData(text);
}

void HearWord(const std::string& text) {
    for (const auto answer : {&ClientIdeMessage::callMsg, &ClientIdeMessage::callFail, &ClientIdeMessage::callYSVal,
                              &ClientIdeMessage::IconSetActive, &ClientIdeMessage::abMask,
                              &ClientIdeMessage::callAcceptOperate, &ClientIdeMessage::callSHowPP})
        (Receiver().*answer)(text);
}

// The event is a template argument rather than a parameter, so that each use is a plain function
// that fits the `hear` pointer of Answer. A lambda that captured the event would not convert.
template <THIRD_EVENT_TYPE EVENT>
void HearService(const std::string& text) {
    ThirdEvent::inst().SendEvent(EVENT, text);
}

void HearTime(const std::string& text) {
    if (const auto time = TimeBeijingResponseBody::Parse(text); Accepted(time))
        AdRestriction::IsFreeTime(time->msg);
}

// The text goes in twice: raw, for the handler to judge, and then parsed and applied directly,
// whatever the handler made of it. Text that is no JSON gets only the first.
void HearCloudSave(const std::string& text) {
    RemoteSaveManager::inst().HandleRemoteJsonData(text);
    if (const Result<Json> save = Json::Parse(text))
        RemoteSaveManager::inst().UseRemoteCoverLocal(*save);
}

// Readers with Needs::Nothing return straight after `hear` and leave the player alone. The others
// let the app move on, so that what the answer set off happens within the same input.
Reader Answer(const std::string& name, std::vector<std::string> samples, void (*hear)(const std::string& text),
              Needs needs = Needs::App) {
    const auto read = [hear, needs](Player& player, const Sample& input) {
        hear(input.text);
        if (needs != Needs::App)
            return;
        player.Step(2);
        // A hash of 40 is drawn, since 40 % 20 is 0; one of 41 is not.
        if (std::hash<std::string>()(input.text) % READ_PER_DRAWN == 0)
            player.Look();
    };
    return {.name = "host/" + name, .samples = Texts(std::move(samples)), .read = read, .needs = needs};
}

std::vector<Reader> Table() {
    return {
        Answer("channel", {CHANNEL}, HearChannel),
        Answer("native-ad", {NATIVE_AD}, HearNativeAd),
        Answer("words", {"watched", "true", "jump", "LBR", "1"}, HearWord),
        Answer("link", {"mirvel://pipes?from=7"}, HearService<THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL>),
        Answer("purchase", {"com.zorvane.app.mirvel.coin120"}, HearService<THIRD_EVENT_TYPE::TET_IAP_PURCHASE>),
        Answer("cloud-save", {CLOUD_SAVE}, HearCloudSave),
        Answer("time", {R"({"code":200,"msg":"1700000000"})"}, HearTime, Needs::Nothing),
        Answer(
            "address", {ADDRESS}, [](auto& text) { Accepted(AddressResponseBody::Parse(text)); }, Needs::Nothing),
    };
}

// The bool exists for its initialiser, which runs before anything asks for readers. It hands over
// only the address of Table, so no reader is built at that point.
const bool registered = RegisterReaders(Table);

} // namespace
} // namespace mirvel::drive

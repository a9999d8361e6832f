/*
 * Receives the host's answers and routes them. Results, policy texts and paths go to single
 * callback slots, and channel information goes to a queue; ClientIdeSystem fills both before it
 * sends a command. Ads, masks, promotions and the privacy gate go to a widget looked up in the
 * scene at that moment. Creating the object registers it as the one receiver and tells the host
 * that it is ready.
 */
#include "platform/channel/ClientIdeMessage.h"

#include "engine/core/Log.h"
#include "platform/channel/HostWidgets.h"
#include "platform/gate/JPrivacyPolicy.h"
#include "platform/native_ads/ADCanvasIconInfo.h"
#include "platform/native_ads/ADCanvasInfo.h"

namespace mirvel {
namespace {

constexpr std::string_view NO_AD_VIEW = "请添加广告预制体";
constexpr std::string_view NO_ICON_VIEW = "请添加ICON广告预制体";

Weak<ClientIdeMessage> instance;

// The slot is emptied first, since the callback may park its next request there.
template <class Slot, class Answer>
void Serve(Slot& slot, const Answer& answer) {
    std::exchange(slot, nullptr)(answer);
}

// The widget is searched for at each answer, so no pointer to it is kept while scenes change.
template <class Target>
Target* FindOrWarn(std::string_view warning) {
    Target* target = SceneObject::FindOfType<Target>();
    if (!target)
        Log::Warning("{}", warning);
    return target;
}

// The text is parsed before the view is looked up, so unreadable data is reported whether or not a
// view exists.
template <class View>
void ShowNativeAd(const std::string& json, std::string_view unreadable) {
    const auto ad = VymNaviteAdData::Parse(json);
    if (!ad)
        return Log::Error("{}: {}", unreadable, ad.error());
    if (View* view = FindOrWarn<View>(NO_AD_VIEW))
        view->showNativeAD(*ad);
}

} // namespace

ClientIdeMessage* ClientIdeMessage::Instance() {
    return instance;
}

void ClientIdeMessage::OnCreate() {
    // A later copy removes itself before it registers or sends Ready, so the first receiver keeps
    // its parked callbacks.
    if (instance) {
        Log::Info("销毁自身");
        return object().Destroy();
    }
    Log::Info("赋值自身instance");
    instance = this;
    object().MakePersistent();
    // Ready goes last, when Instance already finds this object. The host must be set before this
    // point, or the command is only logged.
    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::callMsg(const std::string& info) {
    Log::Info("接收成功");
    if (!info.empty())
        Serve(_action, true);
}

void ClientIdeMessage::callFail(const std::string& info) {
    Log::Info("err：{}", info);
    // A failure ends the request whatever its text is, unlike a success report.
    Serve(_action, false);
}

void ClientIdeMessage::callChannel(const std::string& info) {
    if (info.empty())
        Log::Info("使用默认参数");
    else if (const auto channel = ChannelObj::Parse(info))
        _channel = *channel;
    else
        return Log::Error("@ClientIdeMessage bad channel information: {}", channel.error());

    if (_actionCh.empty())
        return;
    // The request leaves the queue before it runs, so a callback that asks again joins the back
    // and is not the one removed. With two waiting, one answer serves the first and leaves the
    // second.
    const ChannelCallback oldest = _actionCh.front();
    _actionCh.pop_front();
    // The callback gets a copy, which stays the same even if _channel is replaced while it runs.
    oldest(ChannelObj(_channel));
}

void ClientIdeMessage::callYSVal(const std::string& text) {
    if (text.empty())
        Log::Info("没有接收到参数");
    // An empty text is logged but still delivered, so the callback must cope with it.
    Serve(_actionString, text);
}

void ClientIdeMessage::callAbPath(const std::vector<std::string>& paths) {
    Serve(_actionAb, paths);
}

void ClientIdeMessage::callNaviteData(const std::string& ad) {
    Log::Info("接受到调用命令================>");
    ShowNativeAd<ADCanvasInfo>(ad, "原生加载失败");
}

void ClientIdeMessage::callIconNaviteData(const std::string& ad) {
    ShowNativeAd<ADCanvasIconInfo>(ad, "原生ICON加载失败");
}

void ClientIdeMessage::IconSetActive(const std::string& type) {
    if (auto* view = FindOrWarn<ADCanvasIconInfo>(NO_ICON_VIEW))
        view->setIconShow(type == "true");
}

void ClientIdeMessage::hideNavite() {
    if (auto* view = FindOrWarn<ADCanvasInfo>(NO_AD_VIEW))
        view->onCallNativeClose();
}

void ClientIdeMessage::hideIconNavite() {
    if (auto* view = FindOrWarn<ADCanvasIconInfo>(NO_ICON_VIEW))
        view->onCallNativeClose();
}

void ClientIdeMessage::abMask(const std::string& val) {
    if (auto* mask = FindOrWarn<JADMask>("@ClientIdeMessage there is no ad mask"))
        mask->Show(val);
}

void ClientIdeMessage::callAcceptOperate(const std::string& type) {
    if (auto* operations = FindOrWarn<JOperateFunction>("@ClientIdeMessage there is no operation widget"))
        operations->AcceptOperate(type);
}

void ClientIdeMessage::callSHowPP(const std::string& j) {
    if (auto* gate = FindOrWarn<JPrivacyPolicy>("@ClientIdeMessage there is no privacy gate"))
        j == "jump" ? gate->openGame() : gate->showPPScene();
}

} // namespace mirvel

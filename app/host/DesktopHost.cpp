/*
 * Answers the app's native commands inside the same process. Call turns a command into an action
 * on the host screen or into a queued answer, and DeliverAnswers hands the queue to
 * ClientIdeMessage, so the code that asks is not called back from within its own request. Install
 * hooks this up at registration, while StartServices waits until GameInit has started the SDK
 * side.
 */
#include "app/host/DesktopHost.h"

#include "app/host/HostScreen.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "platform/PlatformTemplates.h"
#include "platform/channel/ClientIdeMessage.h"
#include "platform/gate/BundleCache.h"
#include "platform/gate/GateScene.h"
#include "platform/widgets/PlatformText.h"

namespace mirvel {
namespace {

std::string ChannelJson() {
    return Json(Json::Object{{"channelName", EnumName(Channel::other)},
                             {"platform", EnumName(Platform::Pc)},
                             {"ysclBtn", true},
                             {"showAdIcon", true},
                             {"showExit", true}})
        .Dump();
}

// Put together on each request and not kept, so that the policy page and the YsclVal answer both
// read the texts afresh.
std::string PolicyText() {
    return fmt::format("{}\n\n{}\n\n{}\n\n{}\n\n{}", PlatformText::PolicySummary(), PlatformText::PolicyStored(),
                       PlatformText::PolicyNetwork(), PlatformText::PolicyContact(), PlatformText::PolicyErase());
}

} // namespace

DesktopHost& DesktopHost::inst() {
    static DesktopHost host;
    return host;
}

void DesktopHost::Install() {
    ClientIdeSystem::SetHost(&inst());
    Engine::onFrameStart().Add({&inst(), &DesktopHost::DeliverAnswers});
    Scenes::Register(GateScene::NAME, &GateScene::Build);
    PlatformTemplates::Register();
    // The preferences must be open by now, as their folder decides this: without one the bundle
    // cache is not opened.
    if (!Prefs::folder().empty())
        BundleCache::inst().Open(Prefs::folder() / "bundles");
}

void DesktopHost::StartServices(ThirdEventMainThread delivery) {
    // The exchange sets the flag and returns its old value, so the first call sees false and goes
    // on.
    if (std::exchange(inst()._servicesStarted, true))
        return;
    // Delivery has to be set up before the event below can travel through it.
    ThirdEvent::inst().Init(std::move(delivery));
    ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE);
}

// The parameter of Alert and Toast may be a text key: its translation is shown if there is one,
// and otherwise the parameter itself. An unlisted command is logged and gets no answer.
void DesktopHost::Call(const std::string& command, const std::string& parameter) {
    if (command == ClientIde::Video || command == ClientIde::TestVideo)
        ShowVideo();
    else if (command == ClientIde::Alert || command == ClientIde::Toast)
        screen().notice().Show(LangueModel::inst().KnownTranslation(parameter).value_or(parameter));
    else if (command == ClientIde::Yscl)
        screen().ShowPolicy(PolicyText());
    else if (command == ClientIde::YsclVal)
        Queue([](ClientIdeMessage& app) { app.callYSVal(PolicyText()); });
    else if (command == ClientIde::ChannelInfo)
        Queue([](ClientIdeMessage& app) { app.callChannel(ChannelJson()); });
    else if (command == ClientIde::ABPath)
        Queue([](ClientIdeMessage& app) { app.callAbPath({}); });
    else if (command == ClientIde::Quit)
        Engine::Quit();
    else
        Log::Info("@DesktopHost nothing to do for {}", command);
}

// Builds the canvas on first use. DeliverAnswers tests _screen directly, so that it does not
// create one each frame for nothing.
HostScreen& DesktopHost::screen() {
    if (!_screen)
        _screen = &HostScreen::Create();
    return *_screen;
}

void DesktopHost::ShowVideo() {
    // A request made while a card is up is dropped, with no answer of its own.
    if (!screen().isVideoShowing())
        screen().ShowVideo({this, &DesktopHost::OnVideoEnd});
}

void DesktopHost::OnVideoEnd(bool watched) {
    if (watched)
        Queue([](ClientIdeMessage& app) { app.callMsg("watched"); });
    else
        Queue([](ClientIdeMessage& app) { app.callFail("cancelled"); });
}

void DesktopHost::DeliverAnswers() {
    // The card stays until its answer is delivered, so that no new request can slip in and be given that answer.
    if (_screen)
        _screen->RemoveEndedVideo();
    // The queue is emptied before the loop, so an answer that leads to a new Call queues its reply
    // for the next frame and leaves the list being walked untouched. With no ClientIdeMessage
    // present the answers are discarded.
    for (const Answer& answer : std::exchange(_answers, {})) {
        if (ClientIdeMessage* app = ClientIdeMessage::Instance())
            Guarded([&] { answer(*app); });
    }
}

} // namespace mirvel

/*
 * Sends the app's commands to the host and parks the callbacks for their answers. The Control
 * overloads pick one of four private methods by the kind of callback. Each of those logs the
 * command, stores the callback in ClientIdeMessage, and then passes name and parameter to
 * ClientCell, the one place that calls the host. The receiver must exist before a command that
 * expects an answer, or its callback is lost.
 */
#include "platform/channel/ClientIdeSystem.h"

#include "engine/core/Log.h"
#include "platform/channel/ClientIdeMessage.h"

namespace mirvel {
namespace {

constexpr std::string_view BLUE = "#005aff";
constexpr std::string_view YELLOW = "#fbff00";

Weak<NativeHost> currentHost;

void LogCommand(std::string_view color, std::string_view name, std::string_view parameter) {
    Log::Info("<color={}> ============== Cell: {} , parame: {} ============ </color>", color, name, parameter);
}

// Without a receiver the callers drop the callback but still send the command, so the host acts
// and nobody hears the result.
ClientIdeMessage* ReceiverFor(std::string_view name) {
    ClientIdeMessage* receiver = ClientIdeMessage::Instance();
    if (!receiver)
        Log::Warning("@ClientIdeSystem there is no receiver for the answer to {}", name);
    return receiver;
}

} // namespace

void ClientIdeSystem::SetHost(NativeHost* host) {
    currentHost = host;
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter) {
    IS_HOST_CLIENT(name, parameter, nullptr);
}

void ClientIdeSystem::Control(std::string_view name, int index) {
    // The host takes a single text, so the index travels as decimal digits.
    IS_HOST_CLIENT(name, std::to_string(index), nullptr);
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ResultCallback callback) {
    IS_HOST_CLIENT(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, bool test, ResultCallback callback) {
    // With test set, "ADShowVideo" becomes "TestADShowVideo", which the video check in
    // IS_HOST_CLIENT also accepts. The built string lives until that call returns, so passing it
    // as a view is sound.
    IS_HOST_CLIENT(fmt::format("{}{}", test ? "Test" : "", name), parameter, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, ChannelCallback callback) {
    IS_HOST_CLIENT_CHANNEL(name, "", std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ChannelCallback callback) {
    IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, TextCallback callback) {
    Is_HOST_RPK_YSVAL(name, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, PathsCallback callback) {
    IS_HOST_AB_PATH(name, "", std::move(callback));
}

void ClientIdeSystem::IS_HOST_CLIENT(std::string_view name, std::string_view parameter, ResultCallback callback) {
    LogCommand(BLUE, name, parameter);
    // For other names the callback is dropped here, which keeps an interstitial or a toast from
    // replacing a video's pending result. A video sent without a callback does replace it, with an
    // empty one.
    if (name == ClientIde::Video || name == ClientIde::TestVideo) {
        if (ClientIdeMessage* receiver = ReceiverFor(name))
            receiver->_action = std::move(callback);
    }
    ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(std::string_view name, std::string_view parameter,
                                             ChannelCallback callback) {
    LogCommand(YELLOW, name, parameter);
    if (ClientIdeMessage* receiver = ReceiverFor(name))
        receiver->_actionCh.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_AB_PATH(std::string_view name, std::string_view parameter, PathsCallback callback) {
    LogCommand(YELLOW, name, parameter);
    if (ClientIdeMessage* receiver = ReceiverFor(name))
        receiver->_actionAb = std::move(callback);
    ClientCell(name, parameter);
}

void ClientIdeSystem::Is_HOST_RPK_YSVAL(std::string_view name, TextCallback callback) {
    // The last argument is only a label for the log, meaning the privacy policy's content; the
    // host receives an empty parameter.
    LogCommand(YELLOW, name, "隐私政策内容");
    if (ClientIdeMessage* receiver = ReceiverFor(name))
        receiver->_actionString = std::move(callback);
    ClientCell(name, "");
}

void ClientIdeSystem::ClientCell(std::string_view name, std::string_view parameter) {
    // Without a host nothing will answer, so a callback parked just before stays in its slot or
    // queue.
    if (currentHost)
        currentHost->Call(std::string(name), std::string(parameter));
}

} // namespace mirvel

#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/channel/ChannelObj.h"
#include "platform/channel/ClientIde.h"

namespace mirvel {

using ResultCallback = Callback<void(bool)>;
using ChannelCallback = Callback<void(const ChannelObj&)>;
using TextCallback = Callback<void(const std::string&)>;
using PathsCallback = Callback<void(const std::vector<std::string>&)>;

// The program around the app: it owns ads, notices, the privacy policy and quitting.
// It answers by calling ClientIdeMessage between frames, never from inside Call.
class NativeHost : public Owner {
public:
    virtual void Call(const std::string& command, const std::string& parameter) = 0;
};

// The sending half of the native channel: a command is a name and one text. A callback is parked in
// ClientIdeMessage until the host answers; nothing times out.
class ClientIdeSystem {
public:
    // Without a host, commands are only logged.
    static void SetHost(NativeHost* host);

    static void Control(std::string_view name, std::string_view parameter = "");
    static void Control(std::string_view name, int index);
    // `test` puts "Test" in front of the name. Only a true bool matches, so that a string literal cannot.
    static void Control(std::string_view name, std::same_as<bool> auto test) { Control(name, "", test); }
    static void Control(std::string_view name, std::string_view parameter, std::same_as<bool> auto test) {
        Control(name, parameter, test, nullptr);
    }

    // Only the video commands have a result; a new one replaces the one that is pending.
    static void Control(std::string_view name, std::string_view parameter, ResultCallback callback);
    static void Control(std::string_view name, std::string_view parameter, bool test, ResultCallback callback);

    // Channel requests queue up: one answer serves one.
    static void Control(std::string_view name, ChannelCallback callback);
    static void Control(std::string_view name, std::string_view parameter, ChannelCallback callback);

    static void Control(std::string_view name, TextCallback callback);
    static void Control(std::string_view name, PathsCallback callback);

private:
    static void IS_HOST_CLIENT(std::string_view name, std::string_view parameter, ResultCallback callback);
    static void IS_HOST_CLIENT_CHANNEL(std::string_view name, std::string_view parameter, ChannelCallback callback);
    static void IS_HOST_AB_PATH(std::string_view name, std::string_view parameter, PathsCallback callback);
    static void Is_HOST_RPK_YSVAL(std::string_view name, TextCallback callback);
    static void ClientCell(std::string_view name, std::string_view parameter);
};

} // namespace mirvel

/*
 * Reads the host's channel description from JSON into a ChannelObj, filling in a default for each
 * missing key and rejecting unknown channel or platform names.
 */
#include "platform/channel/ChannelObj.h"

#include "engine/core/Json.h"

namespace mirvel {
namespace {

template <class E>
E ReadNamed(const Json& json, std::string_view key) {
    // "Null" is a member of both Channel and Platform, so a missing key reads as that member.
    // Another enum used here needs a member spelled the same way, or its missing key would throw.
    const std::string name = json.Or(key, "Null").String();
    if (const auto member = EnumFromName<E>(name))
        return *member;
    // Thrown because the caller uses the bare value inside an initializer, where a failed Result
    // could not be returned.
    throw JsonError(fmt::format("unknown {} {}", key, name));
}

} // namespace

Result<ChannelObj> ChannelObj::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<ChannelObj> {
        if (!json.IsObject())
            return Fail("expected an object");
        const auto flag = [&](std::string_view key) { return json.Or(key, false).Bool(); };
        return ChannelObj{
            .initChannel = ReadNamed<Channel>(json, "channelName"),
            .platform = ReadNamed<Platform>(json, "platform"),
            .mail = json.Or("mail", "").String(),
            .moreGames = flag("moreGames"),
            .ysclBtn = flag("ysclBtn"),
            .showMail = flag("showMail"),
            .showAdIcon = flag("showAdIcon"),
            .showLogout = flag("showLogout"),
            .showExit = flag("showExit"),
            .showSideCard = flag("showSideCard"),
            .safeSize = json.Or("safeSize", 0).Int(),
        };
    });
}

} // namespace mirvel

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace mirvel {

// Where the app was distributed. Hosts send these members, and those of Platform, by name.
enum class Channel {
    Null,
    vivo,
    huawei,
    huawei_o,
    huawei_blank,
    test,
    xiaomi,
    oppo,
    honor,
    honor_o,
    douyin,
    douyin_rpk,
    vivo_rpk,
    vivo_o_rpk,
    oppo_rpk,
    oppo_o_rpk,
    xiaomi_rpk,
    xiaomi_o_rpk,
    huawei_rpk,
    huawei_o_rpk,
    honor_rpk,
    honor_o_rpk,
    google,
    g233,
    wx,
    other,
};

enum class Platform { Android, Ios, WebGL, Rpk, Ohter, Pc, Null };

// One snapshot of what the host says about its channel, above all which buttons the app should show.
struct ChannelObj {
    Channel initChannel = Channel::Null;
    Platform platform = Platform::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false; // The privacy button.
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false; // Ask before quitting.
    bool showSideCard = false;
    int safeSize = 0;

    // Every key is optional.
    static Result<ChannelObj> Parse(std::string_view text);
    bool operator==(const ChannelObj&) const = default;
};

} // namespace mirvel

/*
 * Keeps the command texts that the app sends to its host, so that senders and the checks in
 * ClientIdeSystem share one spelling. They are plain constants that go out unchanged, except where
 * a test flag puts a prefix in front.
 */
#pragma once

#include <string_view>

namespace mirvel {

// The commands of the native channel. Hosts know them by these spellings.
struct ClientIde {
    static constexpr std::string_view Interstitial = "ADInterstitial";
    // The Test names must stay exactly "Test" plus the plain name, because ClientIdeSystem builds
    // them that way from its test flag.
    static constexpr std::string_view TestInterstitial = "TestADInterstitial";
    // This name and TestVideo are the two for which ClientIdeSystem keeps a result callback.
    static constexpr std::string_view Video = "ADShowVideo";
    static constexpr std::string_view TestVideo = "TestADShowVideo";
    static constexpr std::string_view Native = "ADShowNative";
    static constexpr std::string_view TestNative = "TestADShowNative";
    static constexpr std::string_view NativeNt = "ADShowNativeNt";
    static constexpr std::string_view HideNative = "ADHideNative";
    // The odd spelling is part of the agreement with the hosts, as is "ADShowTost" below;
    // correcting it would make the command unknown to them.
    static constexpr std::string_view iconNative = "showIconNavtive";

    static constexpr std::string_view Quit = "ADShowQuit";
    static constexpr std::string_view MoreExciting = "ADShowMoreExciting";
    static constexpr std::string_view Yscl = "YinSiZhengCe";       // Show the privacy policy.
    static constexpr std::string_view YsclVal = "YinSiZhengCeVal"; // Send its text.
    static constexpr std::string_view Alert = "ADShowAlert";
    static constexpr std::string_view Toast = "ADShowTost";
    static constexpr std::string_view vibShort = "onVibrateShort";
    static constexpr std::string_view vibLong = "onVibrateLong";

    // Sent by ClientIdeMessage once it is registered and can take answers.
    static constexpr std::string_view Ready = "onReady";
    static constexpr std::string_view onInit = "onInit";
    static constexpr std::string_view EnterGame = "onEnterGame";
    static constexpr std::string_view ChannelInfo = "onChannelInfo";
    static constexpr std::string_view Logout = "onLogout";
    static constexpr std::string_view ABPath = "onAbPath";
    static constexpr std::string_view ReqOperate = "onReqOperate";
    static constexpr std::string_view onSideBar = "onShowSideCardView";
};

// The promotions that a host may ask the app to show.
struct JOperate {
    static constexpr std::string_view LBR = "Lucky bag rain";
    static constexpr std::string_view RP = "Random props";
};

} // namespace mirvel

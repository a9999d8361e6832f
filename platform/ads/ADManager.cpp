/*
 * Passes the app's requests for ads and small services on to the host as ClientIde commands. An ad
 * request first refreshes the restriction rules and writes a debug line, then asks CanShowCustom
 * or CanShowVideo, and only then sends its command. The rules, the channel information and the
 * debug switch live outside the scene object, so the static methods work without one.
 */
#include "platform/ads/ADManager.h"

#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "platform/ads/AdRestriction.h"
#include "platform/channel/ClientIdeSystem.h"

namespace mirvel {
namespace {

constexpr std::string_view NATIVE_PLACEMENT = "101";
constexpr std::string_view VIDEO_SUCCEEDED = "测试视频成功了"; // The host translates it.
constexpr std::string_view HAS_ADDED_ICON_KEY = "HasAddedIcon";

ChannelObj lastChannelInfo;
bool debugMode = false;

// Runs before the rules are asked, so a refused request leaves its debug line too.
void AnnounceRequest(std::string_view debugLine) {
    ADManager::VerifyInfo();
    ADManager::ELog(debugLine);
}

} // namespace

ADManager& ADManager::Instance() {
    // An object placed in the scene may not have registered itself yet, so the scene is searched
    // before a second one is created.
    ADManager* placed = inst() ? inst() : SceneObject::FindOfType<ADManager>();
    return placed ? *placed : SceneObject::Create("ADManager").Add<ADManager>();
}

void ADManager::OnCreateFirst() {
    VerifyInfo();
    // The answer goes into a variable of the process and the callback captures nothing, so it does
    // not depend on this object.
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ChannelCallback([](const ChannelObj& info) { lastChannelInfo = info; }));
}

void ADManager::ShowCustom(ADTag tag, bool) {
    // The caller's flag is ignored and true is passed on. WinAD would arrive as "103", but the
    // overload called here drops the text and sends the fixed placement.
    ShowCustom(std::to_string(ToInt(tag)), true);
}

void ADManager::ShowCustom(std::string_view, bool blackAD) {
    AnnounceRequest("Custom Call");
    if (CanShowCustom(blackAD))
        ClientIdeSystem::Control(ClientIde::Native, NATIVE_PLACEMENT);
}

void ADManager::ShowVideo(Action successCallBack, ADTag parameter, Action failCallBack, bool blackAD) {
    ShowVideo(std::move(successCallBack), fmt::format("{}", parameter), std::move(failCallBack), blackAD);
}

void ADManager::ShowVideo(Action successCallBack, std::string_view parameter, Action failCallBack, bool blackAD) {
    AnnounceRequest("Video Call");
    // A refusal returns without calling either callback, so a caller must not wait for one.
    if (!CanShowVideo(blackAD))
        return;
    // Both callbacks are copied into the handler, because the host answers after this method has
    // returned. On success the pop-up is requested before the caller's action runs.
    const auto onResult = [successCallBack, failCallBack](bool watched) {
        if (!watched)
            return failCallBack();
        ShowPop(VIDEO_SUCCEEDED);
        successCallBack();
    };
    ClientIdeSystem::Control(ClientIde::Video, parameter, true, Detached{onResult});
}

void ADManager::ShowInterstitial(std::string_view prameter, bool blackAD) {
    AnnounceRequest("Interstitial Call");
    // Interstitials and icon ads share the check of native ads, so a refusal is logged as
    // "Custom".
    if (CanShowCustom(blackAD))
        ClientIdeSystem::Control(ClientIde::Interstitial, prameter);
}

void ADManager::ShowIconAD(bool blackAD, std::string_view prameter) {
    AnnounceRequest("IconAD Call");
    if (CanShowCustom(blackAD))
        ClientIdeSystem::Control(ClientIde::iconNative, prameter);
}

void ADManager::ShowToast(std::string_view content) {
    ClientIdeSystem::Control(ClientIde::Toast, content);
}

void ADManager::ShowPop(std::string_view content) {
    ClientIdeSystem::Control(ClientIde::Alert, content);
}

void ADManager::ShowPrivacy() {
    ClientIdeSystem::Control(ClientIde::Yscl);
}

void ADManager::ShowMoreGame() {
    ClientIdeSystem::Control(ClientIde::MoreExciting);
}

void ADManager::Logout() {
    ClientIdeSystem::Control(ClientIde::Logout);
}

void ADManager::VibrateLong() {
    ClientIdeSystem::Control(ClientIde::vibLong);
}

void ADManager::VibrateShort() {
    ClientIdeSystem::Control(ClientIde::vibShort);
}

void ADManager::Quit() {
    // The quit command is sent from the callback, and the channel information that arrives with it
    // is not stored.
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ChannelCallback([] { ClientIdeSystem::Control(ClientIde::Quit); }));
}

void ADManager::ShowBanner(bool) {
    ELog("无banner方法");
}

void ADManager::AddIcon(const Action&, const Action&) {
    ELog("无AddIcon方法");
}

// Calls neither callback.
void ADManager::HasIconInstalled(const Callback<void(bool)>&, const Action&) {}

bool ADManager::HasAddedIcon() {
    return Prefs::GetInt(HAS_ADDED_ICON_KEY) == 1;
}

void ADManager::SetHasAddedIcon(bool added) {
    // The flag is stored as 1 or 0, and HasAddedIcon takes only 1 as true.
    Prefs::SetInt(HAS_ADDED_ICON_KEY, added);
    Prefs::Commit();
}

const ChannelObj& ADManager::channelInfo() {
    return lastChannelInfo;
}

AdRestriction& ADManager::restriction() {
    // Created on first use and shared by all requests, so its look-ups are not repeated for each
    // ad.
    static AdRestriction rules;
    return rules;
}

void ADManager::VerifyInfo() {
    restriction().VerifyInfo();
}

bool ADManager::CanShowCustom(bool blackAD) {
    // The text only labels the debug line; videos and other ads are judged by the same rules.
    return restriction().CanShow("Custom", blackAD);
}

bool ADManager::CanShowVideo(bool blackAD) {
    return restriction().CanShow("Video", blackAD);
}

bool ADManager::DebugMode() {
    return debugMode;
}

void ADManager::SetDebugMode(bool on) {
    debugMode = on;
    // Switching off also clears a lift made by the cut-off, but the next VerifyInfo sets it again
    // if the cut-off has passed.
    restriction().unrestrictAD = on;
    Log::Info("{}", on ? "DebugMode on,all ad will be shown" : "DebugMode off,hiding content");
}

void ADManager::ELog(std::string_view content) {
    if (debugMode)
        Log::Info("{}", content);
}

} // namespace mirvel

#pragma once

#include <string_view>

#include "framework/scene/Persistent.h"
#include "platform/ads/ADTag.h"
#include "platform/channel/ChannelObj.h"

namespace mirvel {

class AdRestriction;

// The one place where the app asks for ads and for the host's small services. A request that is `blackAD` must
// pass the restriction rules; a refused one sends nothing and calls nothing. All state lasts for the process;
// the first scene object that carries one survives scene changes and fetches the channel information.
class ADManager : public Persistent<ADManager> {
public:
    // Creates the object when there is none.
    static ADManager& Instance();

    // A native ad, shown by the host; nothing comes back. Hosts serve one placement, so the tag is not sent,
    // and a request by tag is always restricted.
    static void ShowCustom(ADTag tag, bool blackAD = true);
    static void ShowCustom(std::string_view prameter, bool blackAD = true);

    // A rewarded video. A later request replaces one that is pending, whose callbacks are then never called.
    static void ShowVideo(Action successCallBack, ADTag parameter, Action failCallBack = {}, bool blackAD = false);
    static void ShowVideo(Action successCallBack, std::string_view parameter, Action failCallBack = {},
                          bool blackAD = false);

    static void ShowInterstitial(std::string_view prameter, bool blackAD);
    static void ShowIconAD(bool blackAD, std::string_view prameter);

    static void ShowToast(std::string_view content);
    static void ShowPop(std::string_view content);
    static void ShowPrivacy();
    static void ShowMoreGame();
    static void Logout();
    static void VibrateLong();
    static void VibrateShort();
    // Quits once the host has answered a channel request of its own.
    static void Quit();

    // No host offers banners or shortcut icons.
    static void ShowBanner(bool blackAD);
    static void AddIcon(const Action& successCallBack, const Action& failureCallBack);
    static void HasIconInstalled(const Callback<void(bool)>& successCallBack, const Action& failureCallBack);
    static bool HasAddedIcon();
    static void SetHasAddedIcon(bool added);

    // All false until the host has answered.
    static const ChannelObj& channelInfo();
    static AdRestriction& restriction();
    static void VerifyInfo();
    static bool CanShowCustom(bool blackAD);
    static bool CanShowVideo(bool blackAD);

    // Debug mode lifts the restrictions and lets ELog write.
    static bool DebugMode();
    static void SetDebugMode(bool on);
    static void ELog(std::string_view content);

    // Whether Advice has had its turn in this run.
    static inline bool hasShownAdvice = false;

protected:
    void OnCreateFirst() override;
};

} // namespace mirvel

#pragma once

#include <array>

#include "engine/core/Math.h"
#include "platform/Deployment.h"

namespace mirvel {

// The ids under which ad networks know this app.
struct ADCfg {
    template <size_t COUNT>
    using Ids = std::array<DeploymentSetting, COUNT>;

    // The host's own network.
    static constexpr DeploymentSetting NativeID{"nativeAdId"};
    static constexpr DeploymentSetting VideoID{"videoAdId"};
    static constexpr DeploymentSetting BannerID{"bannerAdId"};
    static constexpr bool isPortrait = true;
    static constexpr IVec2 customSize{720, 525}; // Of a native ad, in pixels.
    static constexpr int customRequestTime = 0;

    // The two networks of a store build.
    static constexpr DeploymentSetting ADMOB_APP_ID{"storeAdAppId"};
    static constexpr DeploymentSetting ADMOB_BANNER{"storeBannerId"};
    static constexpr Ids<2> ADMOB_INTERSTITIALS{{{"storeInterstitialId1"}, {"storeInterstitialId2"}}};
    static constexpr DeploymentSetting ADMOB_VIDEO{"storeVideoId"};

    static constexpr const char* FB_APP_ID = "YOUR_PLACEMENT_ID";
    static constexpr DeploymentSetting FB_BANNER{"socialBannerId"};
    static constexpr Ids<2> FB_INTERSTITIALS{{{"socialInterstitialId1"}, {"socialInterstitialId2"}}};
    static constexpr Ids<5> FB_VIDEOS{
        {{"socialVideoId1"}, {"socialVideoId2"}, {"socialVideoId3"}, {"socialVideoId4"}, {"socialVideoId5"}}};
    static constexpr DeploymentSetting FB_NATIVE{"socialNativeId"};
};

} // namespace mirvel

#pragma once

#include "platform/native_ads/NativeAdView.h"

namespace mirvel {

// The native ad as a card in the middle of the screen.
class ADCanvasInfo : public NativeAdView {
public:
    ADCanvasInfo() : NativeAdView({.logsDownloads = true, .showsAllThree = true}) {}

    // Replaces the ad that is showing, also when the new one cannot be shown.
    void showNativeAD(const VymNaviteAdData& adInfo);

protected:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace mirvel

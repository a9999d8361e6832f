#pragma once

#include "platform/native_ads/NativeAdView.h"

namespace mirvel {

// The native ad that the host places on the screen, as a card or as a small icon. Its reports begin with "icon_".
class ADCanvasIconInfo : public NativeAdView {
public:
    ADCanvasIconInfo() : NativeAdView({.reportPrefix = "icon_"}) {}

    void showNativeAD(const VymNaviteAdData& adInfo);
    void setIconShow(bool show) { root().SetActive(show); }
    void infoNative() override;

    const MiniAdPanel& mini() const { return _mini; }

protected:
    void OnCreate() override;

private:
    void ShowSmallIcon(const VymNaviteAdItem& item, const VymADConfig& config);
    bool ShowCard(const VymNaviteAdItem& item, const VymADConfig& config);

    MiniAdPanel _mini;
};

} // namespace mirvel

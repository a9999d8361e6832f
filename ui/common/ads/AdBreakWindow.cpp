/*
 * Holds a modal full-screen pause around an interstitial: OnInit starts the first timer, which
 * asks for the ad and starts the second, which closes the window.
 */
#include "ui/common/ads/AdBreakWindow.h"

#include "platform/store_ads/AdLabor.h"
#include "ui/toolkit/motion/UITimers.h"

namespace mirvel {
namespace {

constexpr float SECONDS_BEFORE_AD = 1;
constexpr float SECONDS_AFTER_AD = 2;

} // namespace

AdBreakWindow::AdBreakWindow(std::string sceneName) : _sceneName(std::move(sceneName)) {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void AdBreakWindow::OnInit() {
    WindowExtend::OnInit();
    UITimers::inst().Add(SECONDS_BEFORE_AD, 1, {this, &AdBreakWindow::ShowInterstitial});
}

void AdBreakWindow::ShowInterstitial() {
    AdLabor::ShowInterAd(_sceneName, false);
    // This wait runs from the request, whatever becomes of the ad.
    UITimers::inst().Add(SECONDS_AFTER_AD, 1, {this, [this] { Close(); }});
}

} // namespace mirvel

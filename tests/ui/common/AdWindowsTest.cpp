/*
 * Opens the ad windows through WindowManager and checks how long they stay, what they show and
 * what they log. A test first registers a window type with its frame, since the window is then
 * opened by its id, and plays time forward.
 */
#include <gmock/gmock.h>

#include "UI/Common/AdBreakFrame.h"
#include "UI/Common/AdEarnCoinFrame.h"
#include "UI/Common/CommonBinder.h"
#include "framework/loading/UIPackageName.h"
#include "framework/windows/WindowInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"
#include "ui/common/ads/AdBreakWindow.h"
#include "ui/common/ads/AdEarnCoinWindow.h"

namespace mirvel {
namespace {

class AdWindowsTest : public testing::Test {
protected:
    // Shutting down first brings errors from that step into the check; the log is a member and
    // still alive here.
    ~AdWindowsTest() override {
        Engine::Shutdown();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    template <class WindowType, class Frame>
    static void Register(WindowId windowId) {
        // The coin test casts the content pane to its frame class, so the bindings are made before
        // the window opens.
        UI::Common::CommonBinder::BindAll();
        WindowInfo info = WindowInfo::Of<WindowType, Frame>(windowId);
        info.packageName = UIPackageName::COMMON;
        WindowManager::Register(std::move(info));
    }

    LogCapture log;
};

TEST_F(AdWindowsTest, TheBreakClosesItselfAfterThreeSeconds) {
    Register<AdBreakWindow, UI::Common::UIAdBreakFrame>(WindowId::AD_BREAK);
    WindowManager::Open(WindowId::AD_BREAK, std::string("scn_insert_awake"));
    // 2.9 seconds is just short of three, and 0.2 more makes 3.1.
    play::For(2.9f);
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::AD_BREAK));
    play::For(0.2f);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::AD_BREAK));
}

TEST_F(AdWindowsTest, TheCoinOfferNamesItsRewardAndReportsItself) {
    Register<AdEarnCoinWindow, UI::Common::UIAdEarnCoinFrame>(WindowId::AD_EARN_COIN);
    WindowManager::Open(WindowId::AD_EARN_COIN);
    play::For(1);
    const WindowExtend* window = WindowManager::GetWindow(WindowId::AD_EARN_COIN);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(static_cast<UI::Common::UIAdEarnCoinFrame*>(window->contentPane())->txtContent->text(), "+25");
    EXPECT_THAT(log.infos, testing::Contains("CollectUIEvent with type: [video_after_shop]"));
}

} // namespace
} // namespace mirvel

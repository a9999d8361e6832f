/*
 * Works out how long the beginner gift still runs and keeps its show state in Prefs. The end time
 * is derived on first use from the stored start time and cached in giftExpUtc, so a start time
 * written later no longer moves it. The show state is not cached here.
 */
#include "progression/model/store/NewGiftPackageTimeDownTool.h"

#include "engine/core/Format.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/time/TimeTool.h"
#include "progression/model/store/IAPCenter.h"

namespace mirvel {
namespace {

constexpr uint32_t OFFER_SECONDS = 48 * 60 * 60;

} // namespace

uint32_t NewGiftPackageTimeDownTool::ivtGiftExp() {
    const uint32_t now = TimeTool::GetUtcSecond();
    if (giftExpUtc == 0) {
        // A missing or unreadable start time counts as now, which gives the full 48 hours.
        const int64_t start = ParseInt64(Prefs::GetString(PrefsDef::NEW_GIFT_AUTO_OPEN_TIME)).value_or(now);
        giftExpUtc = static_cast<uint32_t>(start) + OFFER_SECONDS;
    }
    // Both values are unsigned, so the comparison must come first: an end of 1000 at second 1001
    // would otherwise wrap to 4294967295 instead of giving 0.
    return giftExpUtc < now ? 0 : giftExpUtc - now;
}

std::string NewGiftPackageTimeDownTool::TimeLeftText() {
    return TimeTool::FormatSecondToHMS(ivtGiftExp(), "{0}:{1}:{2}");
}

NewGiftWinShowState NewGiftPackageTimeDownTool::GetShowState() {
    return static_cast<NewGiftWinShowState>(Prefs::GetInt(PrefsDef::NEW_GIFT_PACKAGE_SHOW_STATE));
}

void NewGiftPackageTimeDownTool::SetShowState(NewGiftWinShowState state) {
    Prefs::SetInt(PrefsDef::NEW_GIFT_PACKAGE_SHOW_STATE, ToInt(state));
}

bool NewGiftPackageTimeDownTool::NeedShowGift() {
    return !IAPCenter::inst().isNoAd() && GetShowState() == NewGiftWinShowState::SHOW;
}

} // namespace mirvel

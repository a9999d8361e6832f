#pragma once

#include <string>

#include "framework/game/GameName.h"
#include "framework/scene/Persistent.h"

namespace mirvel {

// The ad scheduler of a store build. The first one created lasts for the process; with no ad network present
// it has nothing to schedule, and keeps only the counters.
class AdAgent : public Persistent<AdAgent> {
public:
    static constexpr const char* EVENT_RECEIVER_TEMPLATE = "Prefabs/IronSourceEventsPrefab";

    // The player's daily counters, which live above this layer. The app fills them at start-up.
    struct DailyCounters {
        Callback<int()> totalLoginDay;
        Callback<int()> nativeInterstitialDailyCnt;
        Action onNativeInterstitialDailyTrap;
    };
    static inline DailyCounters dailyCounters;

    static void InitAd() {}
    static void DeployAd() {}
    static void AppStart() {}
    static void OnAdCheckTicker() {}
    static void MarkGroupsOnCD() {}
    static void ClearGroupsCD() {}

    static void CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                              const std::string& reason, double loadSec, int64_t game, int64_t fcnt, int64_t ftotal);

    // The key holds no date, so the count only grows.
    static void ShowOnce4DailySave(const std::string& name);
    static int DailyShowCnt(const std::string& name);

    // Whether a native interstitial is due: sometimes, for a returning player who is under the day's limit.
    static bool NeedTrapNativeInterstitial();
    static void OnNativeInterstitialCatchOnce() { dailyCounters.onNativeInterstitialDailyTrap(); }

    GameName FetchLastGameName() const { return lastJoinGame; }
    GameName lastJoinGame{};

protected:
    void OnCreateFirst() override;
};

} // namespace mirvel

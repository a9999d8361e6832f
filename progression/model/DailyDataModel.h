#pragma once

#include "framework/messaging/ModelBase.h"

namespace mirvel {

enum class DailyEvent {
    DAILY_VIDEO_UPDATE,
    DAILY_LOGIN, // int, the run of days, only when it is the longest so far
    IN_GAME_WATCH_VIDEO_UPDATE,
};

// The counters that start afresh each day, and the login days, saved as one record.
// The day rolls over in Init only, and days are compared by their number in the year.
class DailyDataModel : public ModelBase {
public:
    struct DailyData {
        int dayOfYear = 0;
        int dailyVideo = 0;
        int consecutiveDay = 0;
        int totalDay = 0;
        bool isShowedScoreAuto = false;
        int inGameWatchVideoCnt = 0;
        int adNativeInterstitialTrapCnt = 0;
        int fbNativeAdTrapCnt = 0;
        int rouletteCoinNotWatchAd = 0;

        void Reset(int today);
    };

    static DailyDataModel& inst();

    // An unreadable record is logged and started afresh.
    void Init();
    void SaveDailyData() const;

    int TotalLoginDay() const { return _dailyData.totalDay; }

    int dailyVideoCount() const { return _dailyData.dailyVideo; }
    void WatchedDailyVideo();

    int WatchVideoCntInGame() const { return _dailyData.inGameWatchVideoCnt; }
    void WatchOneVideoInGame();

    int NativeInterstitialDailyCnt() const { return _dailyData.adNativeInterstitialTrapCnt; }
    void OnNativeInterstitialDailyTrap();

    int fbNativeAdTrapCnt() const { return _dailyData.fbNativeAdTrapCnt; }
    void OnFbNativeAdDailyTrap();

    int rouletteCoinNotWatchAd() const { return _dailyData.rouletteCoinNotWatchAd; }
    void SetRouletteCoinNotWatchAd(int count);

    bool IsShowedScoreAuto() const { return _dailyData.isShowedScoreAuto; }
    // Reaches the store with the next save.
    void ShowedScoreAuto() { _dailyData.isShowedScoreAuto = true; }

private:
    void DailyLogin();

    DailyData _dailyData;
};

} // namespace mirvel

/*
 * Keeps one record of per-day counters, saved as a single JSON text. Init loads it and, when the
 * saved day is not today, rolls it over, saves it and announces the login. The other methods
 * change one counter and save the whole record at once, some also sending an event. Init has to
 * run first, because it replaces whatever the record held.
 */
#include "progression/model/DailyDataModel.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"

namespace mirvel {
namespace {

using DailyData = DailyDataModel::DailyData;

constexpr int DAILY_VIDEO_ALLOWANCE = 5;
constexpr int MAX_DAY_OF_YEAR = 366;
constexpr int MAX_COUNT = 1'000'000'000;

// Counters that an older version did not write start at 0.
DailyData ReadDailyData(const Json& json) {
    const auto count = [&](std::string_view key) { return json.Or(key, 0).Int(0, MAX_COUNT); };
    // The day has no fallback, unlike the counters: without it the record could not be placed in
    // time.
    return {.dayOfYear = json["dayOfYear"].Int(1, MAX_DAY_OF_YEAR),
            .dailyVideo = count("dailyVideo"),
            .consecutiveDay = count("consecutiveDay"),
            .totalDay = count("totalDay"),
            .isShowedScoreAuto = json.Or("isShowedScoreAuto", false).Bool(),
            .inGameWatchVideoCnt = count("inGameWatchVideoCnt"),
            .adNativeInterstitialTrapCnt = count("adNativeInterstitialTrapCnt"),
            .fbNativeAdTrapCnt = count("fbNativeAdTrapCnt"),
            .rouletteCoinNotWatchAd = count("rouletteCoinNotWatchAd")};
}

std::optional<DailyData> LoadDailyData() {
    // A missing record is normal and stays silent, while an unreadable one is logged. Both return
    // nothing, so Init starts afresh either way.
    if (!Prefs::HasKey(PrefsDef::DAILY_DATA))
        return std::nullopt;
    const auto data = ReadJson(Prefs::GetString(PrefsDef::DAILY_DATA), ReadDailyData);
    if (data)
        return *data;
    Log::Error("@DailyDataModel starting an unreadable record afresh: {}", data.error());
    return std::nullopt;
}

} // namespace

void DailyData::Reset(int today) {
    // Negative across a new year, which neither extends nor breaks the run.
    const int daysPassed = today - dayOfYear;
    // From day 41 to 42 a run of 3 becomes 4, and from day 40 to 42 it becomes 0. From day 365 to
    // day 1 the difference is -364, so the run stays 3. The record is then replaced whole, which
    // returns every counter not named there to its default.
    const int run = daysPassed >= 2 ? 0 : consecutiveDay + (daysPassed == 1);
    *this = {.dayOfYear = today, .dailyVideo = DAILY_VIDEO_ALLOWANCE, .consecutiveDay = run, .totalDay = totalDay + 1};
}

DailyDataModel& DailyDataModel::inst() {
    static DailyDataModel model;
    return model;
}

void DailyDataModel::Init() {
    const int today = Clock::Now().DayOfYear();
    const auto saved = LoadDailyData();
    // A new record is dated today with a run of 1, so Reset sees 0 days passed and keeps that run.
    _dailyData = saved.value_or(DailyData{.dayOfYear = today, .consecutiveDay = 1});
    // A later start on the same day keeps the counters and announces no login.
    if (saved && saved->dayOfYear == today)
        return;
    _dailyData.Reset(today);
    SaveDailyData();
    DailyLogin();
}

void DailyDataModel::DailyLogin() {
    const int run = _dailyData.consecutiveDay;
    // The store keeps the longest run announced so far. With 5 stored, a run of 5 sends the event
    // without a value, while a run of 6 is stored and sent along.
    if (run <= Prefs::GetInt(PrefsDef::CONSECUTIVE_DAY))
        return SendEvent(DailyEvent::DAILY_LOGIN);
    Prefs::SetInt(PrefsDef::CONSECUTIVE_DAY, run);
    SendEvent(DailyEvent::DAILY_LOGIN, run);
}

void DailyDataModel::SaveDailyData() const {
    // These keys must match those in ReadDailyData; a counter written under another name would
    // come back as 0.
    const Json record = Json::Object{{"dayOfYear", _dailyData.dayOfYear},
                                     {"dailyVideo", _dailyData.dailyVideo},
                                     {"consecutiveDay", _dailyData.consecutiveDay},
                                     {"totalDay", _dailyData.totalDay},
                                     {"isShowedScoreAuto", _dailyData.isShowedScoreAuto},
                                     {"inGameWatchVideoCnt", _dailyData.inGameWatchVideoCnt},
                                     {"adNativeInterstitialTrapCnt", _dailyData.adNativeInterstitialTrapCnt},
                                     {"fbNativeAdTrapCnt", _dailyData.fbNativeAdTrapCnt},
                                     {"rouletteCoinNotWatchAd", _dailyData.rouletteCoinNotWatchAd}};
    Prefs::SetString(PrefsDef::DAILY_DATA, record.Dump());
}

void DailyDataModel::WatchedDailyVideo() {
    // Counts down from the day's allowance of 5, so a sixth video leaves it at 0.
    _dailyData.dailyVideo = std::max(_dailyData.dailyVideo - 1, 0);
    SaveDailyData();
    SendEvent(DailyEvent::DAILY_VIDEO_UPDATE);
}

void DailyDataModel::WatchOneVideoInGame() {
    ++_dailyData.inGameWatchVideoCnt;
    SaveDailyData();
    SendEvent(DailyEvent::IN_GAME_WATCH_VIDEO_UPDATE);
}

void DailyDataModel::OnNativeInterstitialDailyTrap() {
    // Saved at once, so the day's count survives a restart; no event goes out.
    ++_dailyData.adNativeInterstitialTrapCnt;
    SaveDailyData();
}

void DailyDataModel::OnFbNativeAdDailyTrap() {
    ++_dailyData.fbNativeAdTrapCnt;
    SaveDailyData();
}

void DailyDataModel::SetRouletteCoinNotWatchAd(int count) {
    // Replaces the count rather than adding to it, so the caller passes the new total.
    _dailyData.rouletteCoinNotWatchAd = count;
    SaveDailyData();
}

} // namespace mirvel

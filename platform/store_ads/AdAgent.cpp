/*
 * Sets up the ad panel and event receiver when the first agent is created, counts shows per name
 * in Prefs, and decides when a native interstitial is due. That decision reads dailyCounters, so
 * the app must fill its callbacks first.
 */
#include "platform/store_ads/AdAgent.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/config/RmtCfg.h"
#include "platform/store_ads/FBNativePreloader.h"

namespace mirvel {
namespace {

constexpr int RETURNING_PLAYER_DAYS = 2;
constexpr float NATIVE_INTERSTITIAL_CHANCE = 0.1f;

} // namespace

void AdAgent::OnCreateFirst() {
    FBNativePreloader::InitAdPanel();
    // The receiver becomes a child of the agent's object; if the template does not load, it is
    // left out.
    if (const auto receiver = AssetManager::Load<Template>(EVENT_RECEIVER_TEMPLATE))
        receiver->Instantiate(&object());
}

void AdAgent::CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                            const std::string& reason, double loadSec, int64_t game, int64_t, int64_t) {
    Log::Info("CollectAdData e: [{}] source : [{}] uint:[{}] r: [{}] + loadSec : [{}] game : [{}]", strEvent, source,
              unit, reason, loadSec, game);
}

void AdAgent::ShowOnce4DailySave(const std::string& name) {
    // Reading and writing must format the same key, or the count would never advance.
    Prefs::SetInt(Format(PrefsDef::AD_KEY_SYMBLE, name), DailyShowCnt(name) + 1);
}

int AdAgent::DailyShowCnt(const std::string& name) {
    return Prefs::GetInt(Format(PrefsDef::AD_KEY_SYMBLE, name));
}

bool AdAgent::NeedTrapNativeInterstitial() {
    const int limit = RmtCfg::inst().AdNativeItstDailyClickMax();
    // A limit of 0 turns the feature off. With a limit of 3, a count of 2 still passes and 3 does
    // not. The one in ten chance is drawn last, only for a player who meets the other conditions.
    return dailyCounters.totalLoginDay() >= RETURNING_PLAYER_DAYS && limit != 0 &&
           dailyCounters.nativeInterstitialDailyCnt() < limit && Random::inst().Chance(NATIVE_INTERSTITIAL_CHANCE);
}

} // namespace mirvel

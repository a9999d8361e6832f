/*
 * Pays a fixed reward for a video and adds it to the day's count. From that count AchieveCoinCnt
 * works out a coin figure that falls as more videos are watched.
 */
#include "ui/common/bars/UIAdPlayCom.h"

#include "engine/core/Random.h"
#include "platform/analytics/CoinReasons.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/OfferReward.h"

namespace mirvel::UI::Common {
namespace {

constexpr int VIDEO_COINS = 25;
constexpr int SECOND_VIDEO_COINS = 60;
constexpr int COIN_SPREAD = 10;

// Up to 3 videos give 40, 4 to 6 give 30, and more give 20.
int LeastCoinsAfter(int videosToday) {
    if (videosToday <= 3)
        return 40;
    return videosToday <= 6 ? 30 : 20;
}

} // namespace

void UIAdPlayCom::ConstructFromXML() {
    UIAdPlayComFields::ConstructFromXML();
    SetActive(false);
}

int UIAdPlayCom::AchieveCoinCnt() {
    const int videosToday = DailyDataModel::inst().WatchVideoCntInGame();
    // One video so far gives a flat 60, with no random part.
    if (videosToday == 1)
        return SECOND_VIDEO_COINS;
    return LeastCoinsAfter(videosToday) + Random::inst().Range(0, COIN_SPREAD + 1);
}

void UIAdPlayCom::OnVideoClose(bool rwd) {
    // An unrewarded video isn't counted either, so it doesn't lower later figures.
    if (!rwd)
        return;
    OfferReward(VIDEO_COINS, ObtainType::OT_GAME_VIDEO);
    DailyDataModel::inst().WatchOneVideoInGame();
}

} // namespace mirvel::UI::Common

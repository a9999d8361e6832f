#pragma once

#include <cstdint>
#include <string>

#include "framework/game/GameName.h"
#include "platform/analytics/CoinReasons.h"

namespace mirvel {

// The app's whole vocabulary of analytics events. Each call builds one event and hands it to ThirdSDK.
// Names, keys, their order and their number types are an external format.
class GameAnalytics {
public:
    static GameAnalytics& inst();

    // A start also opens the analytics level "PLUMBER-2-7", and an end finishes it.
    void SendGameStartEvent(GameName gameName, int64_t gameLevel, int64_t gameStage);
    void SendGameEndEvent(GameName gameName, int64_t gameLevel, int64_t gameStage, int64_t gameTime, int64_t gameTip,
                          int64_t resetCount, int64_t undoCount);
    // The player left the stage unfinished.
    void SendGameExistEvent(GameName gameName, int64_t gameMode, int64_t gameStage, float gameTime, int64_t gameTip,
                            int64_t resetCount, int64_t undoCount, const std::string& type);
    void SendGameResetEvent(GameName gameName, int64_t gameLevel, int64_t gameStage);
    void SendGameUndoEvent(GameName gameName, int64_t gameLevel, int64_t gameStage);
    void SendGameShareEvent(GameName gameName, int64_t gameLevel, int64_t gameStage);
    void SendGameUnlock(GameName gameName, UnlockType unlockType);
    void CollectGameFinishWindow();

    void SendObtainGoldEvent(ObtainType obtainType, int64_t goldNum, int64_t rewardScale);
    void SendUseGoldEvent(UseGoldType useType, int64_t goldNum);
    void SendBuyTipEvent(int64_t goldNum, int64_t tipCnt);
    // purchaseNum is the price.
    void SendPurchaseEvent(const std::string& purchaseId, float purchaseNum, int64_t goldNum);
    void SendMissionEvent(const std::string& eventName, const std::string& missionId, int stageId);

    void SendLoginEvent();
    void SendScorePageEvent() {} // The format has no event for a store-page visit.
    void SendUserCountryCode(const std::string& countryCode);
    void SendFacebookDeepLinkUrl(const std::string& url);
    void CollectUIEvent(const std::string& type);
    void CollectRateEvent(const std::string& open, int64_t star, int64_t gameName);
    void CollectNotiEvent(const std::string& type);

    // Left out of the event: empty reason, scene and group; loadSec and game of -1; counts of 0.
    void CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                       const std::string& reason, double loadSec, int64_t game, int64_t fcnt, int64_t ftotal,
                       const std::string& scene, const std::string& group);
};

} // namespace mirvel

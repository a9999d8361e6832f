/*
 * Builds each analytics event as a name with an ordered list of values and passes it through Send
 * to ThirdSDK. The stage events share StageValues for their first three keys, and the end and exit
 * events add the play figures with AddPlayValues. Starting and ending a stage also open and finish
 * a level in ThirdSDK, matched by the text from LevelName. The class keeps no state of its own, so
 * calling these methods in a sensible order is up to the caller.
 */
#include "platform/analytics/GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "platform/services/ThirdSDK.h"

namespace mirvel {
namespace {

constexpr int NOT_MEASURED = -1;

// The enum's number is what leaves the app: OT_PURCHASE goes out as 3. Inserting or reordering
// members would change the meaning of the events, so new ones need care.
int64_t Number(ScopedEnum auto member) {
    return ToInt(member);
}

// Events without values pass nullopt on, which keeps them distinct from an event with an empty
// list.
void Send(const std::string& name, const std::optional<ServiceValues>& values = std::nullopt) {
    ThirdSDK::inst().SendAnalyticsEvent(name, values);
}

// Callers append their own values after these three, which keeps the key order of the format.
ServiceValues StageValues(GameName game, int64_t level, int64_t stage) {
    return {{"game_name", Number(game)}, {"game_level", level}, {"game_stage", stage}};
}

// The time comes as a ServiceValue because its number type differs by event: the end event gives
// an int64_t, the exit event a float. Taking one fixed type here would change one of them.
void AddPlayValues(ServiceValues& values, ServiceValue time, int64_t tips, int64_t resets, int64_t undos) {
    values.Add("game_time", std::move(time));
    values.Add("game_tip", tips);
    values.Add("reset_count", resets);
    values.Add("undo_count", undos);
}

// The start and end of a stage must produce the same text, or the end would name a different level
// from the one that was opened.
std::string LevelName(GameName game, int64_t level, int64_t stage) {
    return fmt::format("{}-{}-{}", game, level, stage);
}

} // namespace

GameAnalytics& GameAnalytics::inst() {
    static GameAnalytics instance;
    return instance;
}

void GameAnalytics::SendGameStartEvent(GameName gameName, int64_t gameLevel, int64_t gameStage) {
    Send("game_start", StageValues(gameName, gameLevel, gameStage));
    ThirdSDK::inst().StartAnalyticsLevel(LevelName(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameEndEvent(GameName gameName, int64_t gameLevel, int64_t gameStage, int64_t gameTime,
                                     int64_t gameTip, int64_t resetCount, int64_t undoCount) {
    ServiceValues values = StageValues(gameName, gameLevel, gameStage);
    AddPlayValues(values, gameTime, gameTip, resetCount, undoCount);
    // The connection is read when the stage ends, so the value says nothing about the state during
    // play.
    values.Add("net_state", Number(Device::internetReachability()));
    Send("game_end", values);
    ThirdSDK::inst().FinishAnalyticsLevel(LevelName(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameExistEvent(GameName gameName, int64_t gameMode, int64_t gameStage, float gameTime,
                                       int64_t gameTip, int64_t resetCount, int64_t undoCount,
                                       const std::string& type) {
    // The mode travels under the key "game_level", in the place where the other stage events put
    // the level. This method leaves the analytics level alone; SendGameEndEvent is the one that
    // finishes it.
    ServiceValues values = StageValues(gameName, gameMode, gameStage);
    AddPlayValues(values, gameTime, gameTip, resetCount, undoCount);
    values.Add("exist_type", type);
    Send("game_exit", values);
}

void GameAnalytics::SendGameResetEvent(GameName gameName, int64_t gameLevel, int64_t gameStage) {
    Send("game_reset", StageValues(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameUndoEvent(GameName gameName, int64_t gameLevel, int64_t gameStage) {
    Send("game_undo", StageValues(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameShareEvent(GameName gameName, int64_t gameLevel, int64_t gameStage) {
    Send("game_share", StageValues(gameName, gameLevel, gameStage));
}

void GameAnalytics::SendGameUnlock(GameName gameName, UnlockType unlockType) {
    // The key is "game" here, not the "game_name" of the stage events, and the number does not
    // pass through Number's int64_t. Both belong to the format, so sharing StageValues would alter
    // the event.
    const ServiceValues values{{"game", ToInt(gameName)}};
    // The way of unlocking chooses the event's name and is not sent as a value. A new member of
    // UnlockType needs its own case, or nothing is sent for it.
    switch (unlockType) {
        case UnlockType::AD_FREE:
            return Send("game_try", values);
        case UnlockType::LEVEL:
            return Send("game_unlock_level", values);
        case UnlockType::COIN:
            return Send("game_unlock_coin", values);
    }
}

void GameAnalytics::CollectGameFinishWindow() {
    Send("game_finish_view_show_up");
}

void GameAnalytics::SendObtainGoldEvent(ObtainType obtainType, int64_t goldNum, int64_t rewardScale) {
    Send("obtain_gold",
         ServiceValues{{"obtain_type", Number(obtainType)}, {"gold_num", goldNum}, {"reward_scale", rewardScale}});
}

void GameAnalytics::SendUseGoldEvent(UseGoldType useType, int64_t goldNum) {
    Send("use_gold", ServiceValues{{"use_type", Number(useType)}, {"gold_num", goldNum}});
}

void GameAnalytics::SendBuyTipEvent(int64_t goldNum, int64_t tipCnt) {
    Send("buy_tip", ServiceValues{{"gold_num", goldNum}, {"tip_cnt", tipCnt}});
    // One purchase of tips makes two events. For 100 coins and 3 tips, "buy_tip" carries 100 and
    // 3, then "use_gold" carries use_type 0 and 100. A caller that also reports the spending would
    // count it twice.
    SendUseGoldEvent(UseGoldType::UGT_BUY_TIP, goldNum);
}

void GameAnalytics::SendPurchaseEvent(const std::string& purchaseId, float purchaseNum, int64_t goldNum) {
    Send("purchase", ServiceValues{{"purchase_id", purchaseId}, {"purchase_num", purchaseNum}});
    // A purchase that brings no coins sends the "purchase" event alone. Otherwise "obtain_gold"
    // follows with obtain_type 3 and a scale of 1, so the caller must not report the same coins
    // again.
    if (goldNum > 0)
        SendObtainGoldEvent(ObtainType::OT_PURCHASE, goldNum, 1);
}

void GameAnalytics::SendMissionEvent(const std::string& eventName, const std::string& missionId, int stageId) {
    // The event is named "Quest" whatever the arguments are; eventName becomes the key. With
    // "done", "m4" and 2 the event holds done = "m4_2".
    Send("Quest", ServiceValues{{eventName, fmt::format("{}_{}", missionId, stageId)}});
}

void GameAnalytics::SendLoginEvent() {
    Send("login");
}

void GameAnalytics::SendUserCountryCode(const std::string& countryCode) {
    // An unknown country goes out as the word "null", so the value is not an empty text.
    Send("USER_INFO", ServiceValues{{"country", countryCode.empty() ? "null" : countryCode}});
}

void GameAnalytics::SendFacebookDeepLinkUrl(const std::string& url) {
    Send("from_ad", ServiceValues{{"source", url}});
}

void GameAnalytics::CollectUIEvent(const std::string& type) {
    Send("UI_SHOW", ServiceValues{{"type", type}});
    Log::Info("CollectUIEvent with type: [{}]", type);
}

void GameAnalytics::CollectRateEvent(const std::string& open, int64_t star, int64_t gameName) {
    Send("RATE", ServiceValues{{"open", open}, {"star", star}, {"game_name", gameName}});
    Log::Info("CollectRateEvent with type:{}, star:{}, game:{}", open, star, gameName);
}

void GameAnalytics::CollectNotiEvent(const std::string& type) {
    Send("noti_event", ServiceValues{{"type", type}});
    Log::Info("CollectNotiEvent with type:{}", type);
}

void GameAnalytics::CollectAdData(const std::string& strEvent, const std::string& source, const std::string& unit,
                                  const std::string& reason, double loadSec, int64_t game, int64_t fcnt, int64_t ftotal,
                                  const std::string& scene, const std::string& group) {
    ServiceValues values{{"source", source}, {"unit", unit}};
    // Each value is compared with its own mark for absence. A loadSec or game of 0 is therefore
    // sent, while an fcnt or ftotal of 0 is left out.
    const auto addUnless = [&](const char* key, const auto& value, const auto& absent) {
        if (value != absent)
            values.Add(key, value);
    };
    // The order of these calls is the order of the keys in the event.
    addUnless("reason", reason, "");
    addUnless("load_sec", loadSec, NOT_MEASURED);
    addUnless("game_name", game, NOT_MEASURED);
    addUnless("fcnt", fcnt, 0);
    addUnless("ftotal", ftotal, 0);
    addUnless("scene", scene, "");
    addUnless("group", group, "");
    Send(strEvent, values);
    // The log line shows all ten arguments, including those left out of the event.
    Log::Info(
        "CollectAdInfo e : [{}] source : [{}] unit : [{}] r : [{}] loadSec : [{}] game : [{}] fcnt : [{}] "
        "ftotal : [{}] scene : [{}] group : [{}]",
        strEvent, source, unit, reason, loadSec, game, fcnt, ftotal, scene, group);
}

} // namespace mirvel

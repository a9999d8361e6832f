#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/system/Device.h"
#include "engine/system/Resources.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/services/ThirdSDK.h"

namespace mirvel {
namespace {

// Writes what reaches the facade. A 64-bit integer is bare; other types show by a suffix or by quotes.
class AnalyticsTape : public AnalyticsBackEnd {
public:
    AnalyticsTape() { ThirdSDK::inst().SetAnalyticsBackEnd(this); }

    void OnEvent(const std::string& name, const std::optional<ServiceValues>& values) override {
        constexpr std::array PATTERNS{" {}={}b", " {}={}i", " {}={}", " {}={}f", " {}={}d", " {}='{}'"};
        _tape += name + (values ? "" : " -");
        for (const auto& entry : values.value_or(ServiceValues{})) {
            const auto pattern = fmt::runtime(PATTERNS[entry.second.index()]);
            std::visit([&](const auto& value) { _tape += fmt::format(pattern, entry.first, value); }, entry.second);
        }
        _tape += ";";
    }
    void OnLevelStart(const std::string& level) override { _tape += "start " + level + ";"; }
    void OnLevelFinish(const std::string& level) override { _tape += "finish " + level + ";"; }

    std::string Take() { return std::exchange(_tape, ""); }

private:
    std::string _tape;
};

TEST(Analytics, EveryEventReachesTheFacadeWithItsKeysInOrder) {
    GameAnalytics& events = GameAnalytics::inst();
    constexpr GameName GAME = GameName::PLUMBER;
    const std::string stage = " game_name=3 game_level=2 game_stage=7";
    const std::string play = " game_tip=1 reset_count=4 undo_count=5";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { events.SendGameStartEvent(GAME, 2, 7); }, "game_start" + stage + ";start PLUMBER-2-7;"},
        {[&] { events.SendGameEndEvent(GAME, 2, 7, 60, 1, 4, 5); },
         fmt::format("game_end{} game_time=60{} net_state={};finish PLUMBER-2-7;", stage, play,
                     ToInt(Device::internetReachability()))},
        {[&] { events.SendGameExistEvent(GAME, 2, 7, 1.5f, 1, 4, 5, "home"); },
         "game_exit" + stage + " game_time=1.5f" + play + " exist_type='home';"},
        {[&] { events.SendGameResetEvent(GAME, 2, 7); }, "game_reset" + stage + ";"},
        {[&] { events.SendGameUndoEvent(GAME, 2, 7); }, "game_undo" + stage + ";"},
        {[&] { events.SendGameShareEvent(GAME, 2, 7); }, "game_share" + stage + ";"},
        {[&] { events.CollectGameFinishWindow(); }, "game_finish_view_show_up -;"},
        {[&] { events.SendGameUnlock(GAME, UnlockType::AD_FREE); }, "game_try game=3i;"},
        {[&] { events.SendGameUnlock(GAME, UnlockType::LEVEL); }, "game_unlock_level game=3i;"},
        {[&] { events.SendGameUnlock(GAME, UnlockType::COIN); }, "game_unlock_coin game=3i;"},
        {[&] { events.SendGameUnlock(GAME, UnlockType{3}); }, ""},
        {[&] { events.SendObtainGoldEvent(ObtainType::OT_LEVEL_UP, 30, 2); },
         "obtain_gold obtain_type=9 gold_num=30 reward_scale=2;"},
        {[&] { events.SendUseGoldEvent(UseGoldType::UGT_GOLD_TIP, 50); }, "use_gold use_type=2 gold_num=50;"},
        {[&] { events.SendBuyTipEvent(250, 10); }, "buy_tip gold_num=250 tip_cnt=10;use_gold use_type=0 gold_num=250;"},
        {[&] { events.SendPurchaseEvent("p", 0.99f, 0); }, "purchase purchase_id='p' purchase_num=0.99f;"},
        {[&] { events.SendPurchaseEvent("p", 2.5f, 300); },
         "purchase purchase_id='p' purchase_num=2.5f;obtain_gold obtain_type=3 gold_num=300 reward_scale=1;"},
        {[&] { events.SendMissionEvent("quest_award", "m12", 3); }, "Quest quest_award='m12_3';"},
        {[&] { events.SendLoginEvent(); }, "login -;"},
        {[&] { events.SendScorePageEvent(); }, ""},
        {[&] { events.SendUserCountryCode("DE"); }, "USER_INFO country='DE';"},
        {[&] { events.SendUserCountryCode(""); }, "USER_INFO country='null';"},
        {[&] { events.SendFacebookDeepLinkUrl("a/b"); }, "from_ad source='a/b';"},
        {[&] { events.CollectUIEvent("open_shop"); }, "UI_SHOW type='open_shop';"},
        {[&] { events.CollectRateEvent("finish", 5, 3); }, "RATE open='finish' star=5 game_name=3;"},
        {[&] { events.CollectNotiEvent("daily"); }, "noti_event type='daily';"},
        {[&] { events.CollectAdData("ad", "s", "u", "", -1, -1, 0, 0, "", ""); }, "ad source='s' unit='u';"},
        {[&] { events.CollectAdData("ad", "s", "u", "r", 0.5, 0, 1, 2, "c", "g"); },
         "ad source='s' unit='u' reason='r' load_sec=0.5d game_name=0 fcnt=1 ftotal=2 scene='c' group='g';"},
    };
    AnalyticsTape tape;
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(tape.Take(), expected);
    }
}

TEST(ThirdEvents, NeedADeliveryFunctionAndReachThoseWhoListenAtDelivery) {
    constexpr auto TYPE = THIRD_EVENT_TYPE::TET_IAP_PURCHASE;
    Owner owner;
    std::vector<Action> queue;
    std::string heard;
    const auto listener = [&](std::string who) {
        return Listener(&owner, [&heard, who](const Payload& id) { heard += who + std::any_cast<std::string>(id); });
    };
    const Listener early = listener("early:"), gone = listener("gone:"), late = listener(" late:");
    const ThirdEventMainThread delivery(&owner, [&](Action action) { queue.push_back(action); });

    ThirdSDK::inst().Init(owner, delivery);
    ThirdEvent::inst().SendEvent(TYPE, std::string("dropped"));
    ThirdEvent::inst().Init(delivery);
    for (const Listener& each : {early, gone, early})
        ThirdSDK::inst().AddListener(TYPE, each);
    ThirdEvent::inst().SendEvent(TYPE, std::string("coins"));
    ThirdSDK::inst().RemoveListener(TYPE, gone);
    ThirdSDK::inst().AddListener(TYPE, late);

    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(heard, "");
    queue.front()();
    EXPECT_EQ(heard, "early:coins late:coins");
}

TEST(Deployment, NoEndpointOrCredentialShips) {
    const auto settings = Json::Parse(Resources::LoadText("cfg/Deployment").value());
    for (const auto& [key, value] : settings->Members())
        EXPECT_EQ(value.String(), "") << key;
}

} // namespace
} // namespace mirvel

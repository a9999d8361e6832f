#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Owner.h"
#include "framework/game/GameName.h"

namespace mirvel {

struct StageRecord;

// Mirrors changes of the saved state into a batch meant for a cloud copy. The batch is flushed a tenth of a second
// after its first change; with no cloud to send it to, flushing drops it and nothing leaves the device.
class RemoteSaveManager : public Owner {
public:
    using Batch = OrderedMap<std::string, Json>;

    struct LockInfoStruct {
        GameName gameName{};
        GameMode gameMode{};
        int unlockCount = 0;

        static LockInfoStruct FromJson(const Json& json);
        Json ToJson() const;
    };

    static constexpr const char* PATH_GOLD = "/gold";
    static constexpr const char* PATH_EXP = "/exp";
    static constexpr const char* DIC_GOLD = "gold";
    static constexpr const char* DIC_TIPS_CNT = "tipsCnt";
    static constexpr const char* DIC_AD_TO_TIPS_CNT = "adToTipsCnt";
    static constexpr const char* DIC_LAST_AD_TO_TIPS_TIME = "lastAdToTipsTime";
    static constexpr const char* LAST_REWARD_DAY = "lastRewardDay";
    static constexpr const char* REWARD_DAY_COUNT = "RewardDayCount";
    static constexpr const char* ONLINE_REWARD_TIME = "onlineRewardTime";
    static constexpr const char* LOGIN_RWD = "loginRwd";
    static constexpr const char* LAST_SPEC_GOODS_BUY_TIME = "lastSpecGoodsBuyTime";
    static constexpr const char* LAST_SPEC_GOODS_TRIGGER_TIME = "lastSpecGoodsTriggerTime";
    static constexpr const char* LAST_SPEC_GOODS_TRIGGER_ID = "lastSpecGoodsTriggerType";
    static constexpr const char* FREE_UNLOCK_FOR_OLD_PLAYER = "freeUnlockForOldPlayer";
    static constexpr const char* UNLOCK_INFO = "unlockedInfo";

    static RemoteSaveManager& inst();

    void SaveGold(int gold) { Put(PATH_GOLD, gold); }
    void SaveTipsCnt(int tipsCnt) { Put(DIC_TIPS_CNT, tipsCnt); }
    void SaveAdToTipsCnt(int tipsCnt) { Put(DIC_AD_TO_TIPS_CNT, tipsCnt); }
    void SaveLastAdToTipsTime(uint32_t time) { Put(DIC_LAST_AD_TO_TIPS_TIME, std::to_string(time)); }
    void SaveLastRewardDay(int lastDay) { Put(LAST_REWARD_DAY, lastDay); }
    void SaveRewardDayCount(int dayCount) { Put(REWARD_DAY_COUNT, dayCount); }
    void SaveOnlineRewardTime(uint32_t lastTime) { Put(ONLINE_REWARD_TIME, lastTime); }
    void SaveLoginRwd(bool rwd) { Put(LOGIN_RWD, rwd ? 1 : 0); }
    void SaveLastSpecGoodsBuyTime(uint32_t value) { Put(LAST_SPEC_GOODS_BUY_TIME, value); }
    void SaveLastSpecGoodsTriggerTime(uint32_t value) { Put(LAST_SPEC_GOODS_TRIGGER_TIME, value); }
    void SaveLastSpecGoodsTriggerId(const std::string& id) { Put(LAST_SPEC_GOODS_TRIGGER_ID, id); }
    void SaveFreeUnlockForOldPlayer() { Put(FREE_UNLOCK_FOR_OLD_PLAYER, true); }
    void SaveOneStageRecord(GameName gameName, const StageRecord& stageRecord);
    void DeleteOneStageRecord(GameName gameName, int level, int stage);
    void SaveGameModeUnlockCount(GameName gameName, GameMode gameMode, int unlockCount);

    const Batch& batch() const { return _dicForSave; }
    static std::string GetRecordKey(int level, int stage);

    // For a cloud back end; see CloudSave.cpp. Puts the whole local state into the batch.
    void UseLocalCoverRemote();
    // Whether a downloaded save differs from the local one in its coins or its numbers of passed stages.
    bool HandleRemoteJsonData(std::string_view jsonResult) const;
    // Writes a downloaded save over the local state. One that cannot be read whole is logged and changes nothing.
    void UseRemoteCoverLocal(const Json& jsonRoot);

private:
    RemoteSaveManager();

    void Put(const std::string& key, Json value);
    void SetSaveDicDirty();
    void OnSaveTimer();
    void OnLoginUpdate();

    Batch _dicForSave;
    uint32_t _timeIdSave = 0;
};

} // namespace mirvel

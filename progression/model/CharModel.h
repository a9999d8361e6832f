#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/game/GameTheme.h"
#include "framework/messaging/ModelBase.h"

namespace mirvel {

enum class CharEvent {
    EXP_UPDATE,
    LEVEL_UPDATE,
    GOLDEN_UPDATE, // int, the new balance
    TIPS_CNT_UPDATE,
    AD_TO_TIPS_CNT_UPDATE,
    LAST_REWARD_UPDATE,   // int, the day of the year
    REWARD_DAY_COUNT,     // int
    ONLINE_REWARD_UPDATE, // uint32_t
    LOGIN_RWD_UPDATE,     // bool
    BUY_NO_AD_UPDATE,
    GAME_THEME_CHANGE,
};

// One row of the level table.
struct CharLevelData {
    int level = 0;
    int exp = 0;        // Needed to leave this level.
    int rewardCoin = 0; // Paid for leaving it.
};

struct CharLevelStruct {
    int level = 0;
    int allExp = 0;
    int currLevelExp = 0;
    int lastLevelNeedExp = 0;
    int nextLevelNeedExp = 0;
};

// The player: coins, level, theme and the bookkeeping of rewards. Stored values are written as they change.
// Level and experience are not stored; the lobby derives them from the passed stages at every start.
// Times are UTC seconds.
class CharModel : public ModelBase {
public:
    static CharModel& inst();
    // Reads the player from the store. The app has one, `inst`.
    CharModel() { InitModel(); }

    int gold() const { return _gold; }
    // Refuses a negative grant with an error, and an absurdly large one silently.
    void AddGold(int num);
    // The caller checks that the balance suffices; it never falls below 0.
    void UseGold(int useNum);

    // The free hints already used.
    int FreeTipCnt() const;
    void CostFreeTipOnce();
    // Gives one free hint back, whatever the value.
    void AddFreeTipCnt(int value);

    int level() const { return _level; }
    void SetLevel(int level);
    int exp() const { return _exp; }
    void SetExp(int exp);
    // Gains at most one level; any surplus stays as experience.
    void AddExp(int addExp);
    // Null, after logging an error, when the table lacks the level.
    const CharLevelData* GetLevelData(int level) const;

    GameTheme gameTheme() const { return _gameTheme; }
    void SetGameTheme(GameTheme theme);

    const std::string& uuid() const { return _uuid; }

    int lastRewardDay() const { return _lastRewardDay; }
    uint32_t onlineRewardTime() const { return _onlineRewardTime; }
    bool isLoginRwded() const { return _isLoginRwded; }
    void UpdateLastRewardTime(int value, bool saveToRemote);
    void UpdateRewardDayCount(int value, bool saveToRemote);
    void UpdateOnlineRewardTime(uint32_t lastTime, bool saveToRemote);
    void SaveLoginRwded(bool rwded, bool saveToRemote);

    uint32_t lastSpecGoodsBuyTime() const { return _lastSpecGoodsBuyTime; }
    uint32_t lastSpecGoodsTriggerTime() const { return _lastSpecGoodsTriggerTime; }
    const std::string& lastSpecGoodsTriggerType() const { return _lastSpecGoodsTriggerType; }
    void UpdateLastSpecGoodsBuyTime(uint32_t time, bool saveToRemote);
    void UpdateLastSpecGoodsTriggerTime(uint32_t time, bool saveToRemote);
    void UpdateLastSpecGoodsTriggerId(const std::string& id, bool saveToRemote);

    // Draws the test group on the very first run and reads it on later ones.
    void InitBetaUser();
    bool useBetaData() const { return _useBetaData; }
    bool useSettleCoinBeta() const { return _useSettleCoinBeta; }

    // For a cloud save that replaces the local one: nothing is mirrored back.
    void InitGoldFromRemote(int gold);
    void InitLastRewardTimeFromRemote(int lastDay) { UpdateLastRewardTime(lastDay, false); }
    void InitRewardDayCountFromRemote(int dayCount) { UpdateRewardDayCount(dayCount, false); }
    void InitOnlineRewardTimeFromRemote(uint32_t lastTime) { UpdateOnlineRewardTime(lastTime, false); }
    // Bought hints have become coins, so an old save's count of them is ignored.
    void UpdateTipsCnt(int /*value*/, bool /*saveToRemote*/) {}

    // A developer's cheat; neither saved nor announced.
    void HackMakeRich();

    int rewardDayCount = 0; // Days claimed in the current run of seven.
    bool useRouletteBeta = true;
    bool showFinishRoulette = false;
    std::map<std::string, CharLevelData> dicLevelData; // By the level's decimal text.
    int maxLevel = 0;
    bool gameThemeWastelandReplaceNormal = false;
    bool isFirstAwake = false;

private:
    void InitModel();
    void InitUuid();
    void BoundRecord();
    void TipCnt2Gold();
    void InitLevelData();
    void GoldChangeHandle(bool saveToRemote);

    int _gold = 0;
    int _level = 0;
    int _exp = 0;
    GameTheme _gameTheme = GameTheme::NORMAL;
    int _lastRewardDay = 0;
    uint32_t _onlineRewardTime = 0;
    bool _isLoginRwded = false;
    uint32_t _lastSpecGoodsBuyTime = 0;
    uint32_t _lastSpecGoodsTriggerTime = 0;
    std::string _lastSpecGoodsTriggerType;
    std::string _uuid;
    bool _useBetaData = false;
    bool _useSettleCoinBeta = false;
};

} // namespace mirvel

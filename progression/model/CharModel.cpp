/*
 * Holds the player's state in memory and mirrors changes to the local store, and on request to the
 * remote save. Construction loads everything: it repairs the balance and hint count, converts old
 * hints to coins, then reads the level table and the theme. Most changes follow one path: set the
 * member, write the store, mirror it if asked, then send the event. Free hints have no member and
 * are read from the store each time.
 */
#include "progression/model/CharModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/Prefs.h"
#include "framework/config/GlobalData.h"
#include "framework/config/PrefsDef.h"
#include "framework/loading/AssetManager.h"
#include "lobby/save/RemoteSaveManager.h"
#include "progression/model/LevelTable.h"

namespace mirvel {
namespace {

constexpr int MAX_GRANT = 999'999;
constexpr int MAX_BALANCE_FOR_GRANT = 100'000'000;
constexpr int CHEAT_COINS = 9'999'999;
constexpr const char* LEVEL_DATA_PATH = "bundle/levelData";

// The store holds signed integers; times keep their bits.
uint32_t LoadTime(std::string_view key) {
    // A time of 3,000,000,000 is stored as -1,294,967,296, and this cast turns it back into the
    // same time.
    return static_cast<uint32_t>(Prefs::GetInt(key));
}

void SaveTime(std::string_view key, uint32_t time) {
    Prefs::SetInt(key, static_cast<int>(time));
}

// Random, version 4.
std::string NewUuid() {
    const uint64_t high = Random::inst().Next();
    const uint64_t low = Random::inst().Next();
    // The fixed 4 marks the version. In the fourth group, low >> 50 leaves 14 bits, and 0x8000
    // sets the variant bits above them, so that the group begins with 8, 9, a or b. The last group
    // takes the lowest 48 bits.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace

CharModel& CharModel::inst() {
    static CharModel model;
    return model;
}

void CharModel::InitModel() {
    InitUuid();
    _gold = Prefs::GetInt(PrefsDef::GOLD);
    // Must come after the balance is read and before old hints are converted, since the conversion
    // adds to _gold and should start from a bounded value.
    BoundRecord();
    TipCnt2Gold();
    _lastRewardDay = Prefs::GetInt(PrefsDef::LAST_REWARD_TIME);
    rewardDayCount = Prefs::GetInt(PrefsDef::REWARD_DAY_COUNT);
    _onlineRewardTime = LoadTime(PrefsDef::ONLINE_REWARD_TIME);
    _isLoginRwded = Prefs::GetInt(PrefsDef::LB_LOGIN_RWD) > 0;
    _lastSpecGoodsBuyTime = LoadTime(PrefsDef::LAST_SPEC_GOODS_BUY_TIME);
    _lastSpecGoodsTriggerTime = LoadTime(PrefsDef::LAST_SPEC_GOODS_TRIGGER_TIME);
    _lastSpecGoodsTriggerType = Prefs::GetString(PrefsDef::LAST_SPEC_GOODS_TRIGGER_ID);
    InitLevelData();
    // A stored number that matches no theme falls back to the default. A theme equal to the
    // member's initial value returns early, without a write or an event.
    SetGameTheme(EnumFromInt<GameTheme>(Prefs::GetInt(PrefsDef::GAME_THEME)).value_or(GlobalData::DEFAULT_GAME_THEME));
}

void CharModel::InitUuid() {
    // Made only when the key is absent, so the id stays the same on later starts.
    if (!Prefs::HasKey(PrefsDef::UUID))
        Prefs::SetString(PrefsDef::UUID, NewUuid());
    _uuid = Prefs::GetString(PrefsDef::UUID);
}

// Coins are spent down to 0 at most, and a free hint is used only while one is left, so a value outside those bounds
// is a damaged save. It is bounded and saved, and so logged once. Any balance from 0 up is safe to grant to, as
// grants stop above MAX_BALANCE_FOR_GRANT.
void CharModel::BoundRecord() {
    if (_gold < 0) {
        Log::Warning("@CharModel the balance was {} coins; it keeps 0", _gold);
        _gold = 0;
        Prefs::SetInt(PrefsDef::GOLD, _gold);
    }
    // The count lives only in the store, so writing the bounded value there is the whole repair.
    const int used = FreeTipCnt();
    const int bounded = std::clamp(used, 0, GlobalData::FREE_TIP_CNT);
    if (used == bounded)
        return;
    Log::Warning("@CharModel {} free hints of {} had been used; it keeps {}", used, GlobalData::FREE_TIP_CNT, bounded);
    Prefs::SetInt(PrefsDef::FREE_TIPS_USED_CNT, bounded);
}

// Older versions sold hints instead of coins.
void CharModel::TipCnt2Gold() {
    const int tips = Prefs::GetInt(PrefsDef::TIPS_CNT);
    if (tips < 1)
        return;
    AddGold(std::min(tips, MAX_GRANT) * GlobalData::GAME_TIPS_COST);
    // Keeps the next start from converting the same hints again.
    Prefs::DeleteKey(PrefsDef::TIPS_CNT);
}

void CharModel::InitLevelData() {
    const auto asset = AssetManager::Load<TextAsset>(LEVEL_DATA_PATH);
    // After a failed load or parse the table stays empty and maxLevel stays 0, so AddExp gathers
    // experience without raising the level.
    if (!asset)
        return Log::Error("load level data error!!!");
    const auto table = ParseLevelTable(asset->text);
    if (!table)
        return Log::Error("@CharModel bad {}: {}", LEVEL_DATA_PATH, table.error());
    dicLevelData = *table;
    for (const auto& [key, row] : dicLevelData)
        maxLevel = std::max(maxLevel, row.level);
}

void CharModel::InitBetaUser() {
    _useBetaData = false;
    // The caller must set isFirstAwake beforehand. The draw is stored as 1 or 0, and the key check
    // keeps a second call from drawing again.
    if (isFirstAwake && !Prefs::HasKey(PrefsDef::BETA_SETTLE_COIN))
        Prefs::SetInt(PrefsDef::BETA_SETTLE_COIN, Random::inst().Chance(0.5f));
    _useSettleCoinBeta = Prefs::GetInt(PrefsDef::BETA_SETTLE_COIN) == 1;
    showFinishRoulette = false;
}

void CharModel::AddGold(int num) {
    if (num < 0)
        return Log::Error("error add num:{}", num);
    // Both limits keep the sum well inside an int: at most 100,000,000 + 999,999 = 100,999,999. A
    // balance of exactly 100,000,000 still accepts a grant.
    if (num > MAX_GRANT || _gold > MAX_BALANCE_FOR_GRANT)
        return;
    _gold = std::max(_gold + num, 0);
    GoldChangeHandle(true);
}

void CharModel::UseGold(int useNum) {
    // Spending 80 from a balance of 50 leaves 0, not -30.
    _gold = _gold > useNum ? _gold - useNum : 0;
    GoldChangeHandle(true);
}

void CharModel::InitGoldFromRemote(int gold) {
    _gold = gold;
    GoldChangeHandle(false);
}

void CharModel::HackMakeRich() {
    // The raised balance reaches the store with the next change that passes through
    // GoldChangeHandle.
    _gold += CHEAT_COINS;
}

void CharModel::GoldChangeHandle(bool saveToRemote) {
    // Stored before the event goes out, so a listener that reads the store finds the new balance.
    Prefs::SetInt(PrefsDef::GOLD, _gold);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveGold(_gold);
    SendEvent(CharEvent::GOLDEN_UPDATE, _gold);
}

int CharModel::FreeTipCnt() const {
    return Prefs::GetInt(PrefsDef::FREE_TIPS_USED_CNT);
}

void CharModel::CostFreeTipOnce() {
    // Only counts; whether a free hint is left is for the caller to check.
    Prefs::SetInt(PrefsDef::FREE_TIPS_USED_CNT, FreeTipCnt() + 1);
}

void CharModel::AddFreeTipCnt(int /*value*/) {
    Prefs::SetInt(PrefsDef::FREE_TIPS_USED_CNT, FreeTipCnt() - 1);
}

void CharModel::SetLevel(int level) {
    _level = level;
    SendEvent(CharEvent::LEVEL_UPDATE);
}

void CharModel::SetExp(int exp) {
    _exp = exp;
    SendEvent(CharEvent::EXP_UPDATE);
}

void CharModel::AddExp(int addExp) {
    int exp = _exp + addExp;
    // At maxLevel the row is null, so experience gathers without a further level and without the
    // error that GetLevelData would log.
    const CharLevelData* row = _level < maxLevel ? GetLevelData(_level) : nullptr;
    // With 80 experience, a row that needs 100 and a gain of 50, the total of 130 leaves 30 on the
    // next level. LEVEL_UPDATE goes out before the new experience is set, so its listeners still
    // read the old value; EXP_UPDATE follows.
    if (row && exp >= row->exp) {
        exp -= row->exp;
        SetLevel(_level + 1);
    }
    SetExp(exp);
}

const CharLevelData* CharModel::GetLevelData(int level) const {
    // Rows are keyed by text, so level 7 is found under "7". The returned pointer refers into
    // dicLevelData and lasts only as long as that row.
    const auto row = dicLevelData.find(std::to_string(level));
    if (row != dicLevelData.end())
        return &row->second;
    Log::Error("@CharModel the level table has no level {}", level);
    return nullptr;
}

void CharModel::SetGameTheme(GameTheme theme) {
    if (theme == _gameTheme)
        return;
    _gameTheme = theme;
    Prefs::SetInt(PrefsDef::GAME_THEME, ToInt(theme));
    SendEvent(CharEvent::GAME_THEME_CHANGE);
}

// Unlike SaveLoginRwded, this and the next two updates do not compare with the old value, so
// setting the same value again still writes and sends the event.
void CharModel::UpdateLastRewardTime(int value, bool saveToRemote) {
    _lastRewardDay = value;
    Prefs::SetInt(PrefsDef::LAST_REWARD_TIME, value);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveLastRewardDay(value);
    SendEvent(CharEvent::LAST_REWARD_UPDATE, value);
}

void CharModel::UpdateRewardDayCount(int value, bool saveToRemote) {
    rewardDayCount = value;
    Prefs::SetInt(PrefsDef::REWARD_DAY_COUNT, value);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveRewardDayCount(value);
    SendEvent(CharEvent::REWARD_DAY_COUNT, value);
}

void CharModel::UpdateOnlineRewardTime(uint32_t lastTime, bool saveToRemote) {
    _onlineRewardTime = lastTime;
    SaveTime(PrefsDef::ONLINE_REWARD_TIME, lastTime);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveOnlineRewardTime(lastTime);
    SendEvent(CharEvent::ONLINE_REWARD_UPDATE, lastTime);
}

void CharModel::SaveLoginRwded(bool rwded, bool saveToRemote) {
    if (rwded == _isLoginRwded)
        return;
    _isLoginRwded = rwded;
    Prefs::SetInt(PrefsDef::LB_LOGIN_RWD, rwded);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveLoginRwd(rwded);
    SendEvent(CharEvent::LOGIN_RWD_UPDATE, rwded);
}

// The three special-goods updates skip unchanged values and send no event, so a screen that shows
// them has to read the getters.
void CharModel::UpdateLastSpecGoodsBuyTime(uint32_t time, bool saveToRemote) {
    if (time == _lastSpecGoodsBuyTime)
        return;
    _lastSpecGoodsBuyTime = time;
    SaveTime(PrefsDef::LAST_SPEC_GOODS_BUY_TIME, time);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveLastSpecGoodsBuyTime(time);
}

void CharModel::UpdateLastSpecGoodsTriggerTime(uint32_t time, bool saveToRemote) {
    if (time == _lastSpecGoodsTriggerTime)
        return;
    _lastSpecGoodsTriggerTime = time;
    SaveTime(PrefsDef::LAST_SPEC_GOODS_TRIGGER_TIME, time);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveLastSpecGoodsTriggerTime(time);
}

void CharModel::UpdateLastSpecGoodsTriggerId(const std::string& id, bool saveToRemote) {
    if (id == _lastSpecGoodsTriggerType)
        return;
    // The member says type where the store key says id; both hold this one string.
    _lastSpecGoodsTriggerType = id;
    Prefs::SetString(PrefsDef::LAST_SPEC_GOODS_TRIGGER_ID, id);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveLastSpecGoodsTriggerId(id);
}

} // namespace mirvel

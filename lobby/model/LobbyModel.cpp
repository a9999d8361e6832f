/*
 * Holds the parsed catalogue, derives from it the order in which games are shown, and keeps the
 * player's progress in preferences whose keys are formatted from game and mode. The catalogue has
 * to be in place before UpdateGameShowOrder runs, because both game lists are built from it.
 * Looking up an unknown game or mode logs an error and yields a static default entry, so callers
 * get a valid reference in either case. The unlock getters write back what they derive, so merely
 * asking can settle the stored state.
 */
#include "lobby/model/LobbyModel.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "framework/config/PrefsDef.h"
#include "framework/config/RmtCfg.h"
#include "framework/messaging/Message.h"
#include "framework/text/LangueDef.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/save/RemoteSaveManager.h"
#include "progression/model/CharModel.h"

namespace mirvel {
namespace {

std::string PassKey(GameName game, GameMode mode) {
    return Format(PrefsDef::PASS_STAGE, game, mode);
}

std::string ModeUnlockKey(GameName game, GameMode mode) {
    return Format(PrefsDef::GAME_MODE_UNLOCK, game, mode);
}

std::string GameUnlockKey(GameName game) {
    return Format(PrefsDef::GAME_UNLOCK, ToInt(game));
}

// A number that names no member counts as absent.
template <ScopedEnum E>
E GetEnum(std::string_view key, E fallback) {
    // A missing key yields the fallback's own number, which converts back to the fallback, so both
    // kinds of absence end the same way.
    return EnumFromInt<E>(Prefs::GetInt(key, ToInt(fallback))).value_or(fallback);
}

// The remote order wins outright. Otherwise the catalogue's order for the system language is
// taken, then its default order. With neither, the result is an empty list rather than an error.
std::vector<int> ChooseOrder(const GameCfg& cfg) {
    if (const auto remote = RmtCfg::inst().GameOrder())
        return *remote;
    auto order = cfg.dicGameOrder.find(LangueTool::GetSystemDefaultLangue());
    if (order == cfg.dicGameOrder.end())
        order = cfg.dicGameOrder.find(GameCfg::DEFAULT_ORDER);
    return order == cfg.dicGameOrder.end() ? std::vector<int>() : order->second;
}

} // namespace

LobbyModel& LobbyModel::inst() {
    static LobbyModel model;
    return model;
}

bool LobbyModel::Init4Dev() {
    const std::string_view resource = CharModel::inst().useBetaData() ? "cfg/B/GameCfg" : "cfg/GameCfg";
    const auto text = Resources::LoadText(resource);
    if (!text) {
        Log::Error("@LobbyModel missing catalogue {}", resource);
        return false;
    }
    if (!InitGameCfg(*text))
        return false;
    UpdateGameShowOrder();
    return true;
}

// Parses into a local and moves only a good result over the catalogue in use. The two game lists
// still reflect the previous catalogue until UpdateGameShowOrder is called, which Init4Dev does
// right afterwards.
bool LobbyModel::InitGameCfg(std::string_view strJson) {
    auto cfg = GameCfg::Parse(strJson);
    if (!cfg) {
        Log::Error("@LobbyModel bad catalogue: {}", cfg.error());
        return false;
    }
    _cfgGame = std::move(*cfg);
    return true;
}

// Rebuilds both lists together. If the order is A, B and A has the extension X, _arrGameShowOrder
// holds A, B while _lstGames holds A, X, B.
void LobbyModel::UpdateGameShowOrder() {
    _arrGameShowOrder = LobbyUtils::FormateRmtGameOrder(ChooseOrder(_cfgGame));
    _lstGames.clear();
    for (const GameName game : _arrGameShowOrder) {
        _lstGames.push_back(game);
        if (const GameBrief& brief = GetGameBrief(game); brief.HasExtension())
            _lstGames.push_back(brief.extendGame);
    }
    // Sent last, so that listeners who read the lists on this event find both complete.
    SendEvent(LobbyEvent::GAME_ORDER_CHANGE);
}

std::vector<GameName> LobbyModel::FormateGameOrderFromImportAd(std::vector<GameName> arrGameOrder) {
    if (!Prefs::HasKey(PrefsDef::AD_IMPORT_LINK))
        return arrGameOrder;
    const std::string link = Prefs::GetString(PrefsDef::AD_IMPORT_LINK);
    // Finds the first game in the given order that has at least one ad mark occurring anywhere in
    // the link. If the marks of several games match, the order decides.
    const auto advertised = std::ranges::find_if(arrGameOrder, [&](GameName game) {
        return std::ranges::any_of(GetGameBrief(game).arrAdLinks,
                                   [&](const std::string& mark) { return link.find(mark) != std::string::npos; });
    });
    if (advertised == arrGameOrder.end())
        return arrGameOrder;
    // For a locked game the link is forgotten and the order stays as it was, so a later unlock
    // does not bring the game forward. For an open game the key stays, and each later call moves
    // the game again. The rotation keeps the others in sequence: with C advertised, A, B, C, D
    // becomes C, A, B, D.
    if (GetUnlockState(*advertised) == UnlockState::LOCK)
        Prefs::DeleteKey(PrefsDef::AD_IMPORT_LINK);
    else
        std::rotate(arrGameOrder.begin(), advertised, advertised + 1);
    return arrGameOrder;
}

const GameBrief& LobbyModel::GetGameBrief(GameName name) const {
    // A game's number is its index, so the briefs must stand in the catalogue in the order of the
    // enum. A negative number turns into a huge size_t and fails the same bound check.
    if (const auto index = static_cast<size_t>(name); index < _cfgGame.arrGameBrief.size())
        return _cfgGame.arrGameBrief[index];
    Log::Error("@LobbyModel the catalogue has no game {}", name);
    // Static, because the caller receives a reference that has to outlive this call.
    static const GameBrief noGame;
    return noGame;
}

// Both arguments pass through GameSltInfo::Resolve first, which GetGameBrief does not do by
// itself. As with the briefs, the mode's number is its index in arrInfos.
const LevelInfo& LobbyModel::GetLevelInfo(GameMode mode, GameName name) const {
    mode = GameSltInfo::Resolve(mode);
    name = GameSltInfo::Resolve(name);
    const std::vector<LevelInfo>& modes = GetGameBrief(name).arrInfos;
    if (const auto index = static_cast<size_t>(mode); index < modes.size())
        return modes[index];
    Log::Error("@LobbyModel the catalogue has no mode {} of {}", mode, name);
    static const LevelInfo noMode;
    return noMode;
}

bool LobbyModel::HasNextMode(GameMode mode, GameName name) const {
    // With three modes, mode 1 gives 2 < 3 and has a next one, while mode 2 gives 3 < 3 and has
    // none.
    return ToInt(mode) + 1 < std::ssize(GetGameBrief(GameSltInfo::Resolve(name)).arrInfos);
}

int LobbyModel::GetPassStageNum(GameName game, GameMode mode) const {
    return Prefs::GetInt(PassKey(game, mode));
}

void LobbyModel::SavePassStageNum(GameName game, GameMode mode, int passStage, bool forceSave) {
    // With 7 stored, an unforced 5 or 7 returns here without a write or a message, and 8 goes
    // through. A forced 5 is written.
    if (!forceSave && GetPassStageNum(game, mode) >= passStage)
        return;
    Prefs::SetInt(PassKey(game, mode), passStage);
    Message::Send(MsgType::LB_GAME_INFO_UPDATE);
}

void LobbyModel::SavePassStageNum(int passStage) {
    SavePassStageNum(GameSltInfo::name, GameSltInfo::mode, passStage, false);
}

// Adds up the stored counts of the modes that the catalogue lists. They are not capped at the
// mode's stages here; ProgressRepair::TrimRecords does that in the saved values.
int LobbyModel::FetchPassCount(GameName name) const {
    int count = 0;
    for (const LevelInfo& info : GetGameBrief(name).arrInfos)
        count += GetPassStageNum(name, info.mode);
    return count;
}

int LobbyModel::FetchPassCount() const {
    int count = 0;
    // Covers every game in the catalogue, including games that are missing from the show order.
    for (const GameBrief& brief : _cfgGame.arrGameBrief)
        count += FetchPassCount(brief.name);
    return count;
}

int LobbyModel::FetchPassModeCount(GameName name) const {
    return static_cast<int>(std::ranges::count_if(GetGameBrief(name).arrInfos, [&](const LevelInfo& info) {
        // A mode is finished when its count reaches its number of stages: of 50 stages, 50 passed
        // counts and 49 does not.
        return GetPassStageNum(name, info.mode) >= info.stageNum;
    }));
}

void LobbyModel::ClearAllPassStageNum() {
    for (const GameName game : _lstGames) {
        // Goes through the enum's modes rather than the catalogue's, so counts left by modes that
        // the catalogue no longer has are deleted too.
        for (const GameMode mode : EnumValues<GameMode>())
            Prefs::DeleteKey(PassKey(game, mode));
    }
}

int LobbyModel::GetUnlockCount(GameName gameName, GameMode gameMode) {
    const LevelInfo& info = GetLevelInfo(gameMode, gameName);
    const std::string key = ModeUnlockKey(gameName, gameMode);
    const int stored = Prefs::GetInt(key);
    // A mode is wholly open when it costs nothing, or when more than its free stages were stored.
    // With 60 stages, 10 of them free, and a price, a stored 10 stays 10, but a stored 11 gives
    // 60. So a mode once bought stays wholly open when the catalogue adds stages to it: a stored
    // 60 becomes 80.
    const bool whollyOpen = info.unlockCoin == 0 || stored > info.freeUnlock;
    const int count = whollyOpen ? info.stageNum : std::max(stored, 0);
    // A wholly open mode is saved on each call, to the remote save as well, which brings the
    // stored number up to the present stage count. A partial count is written only when the key
    // did not exist yet.
    if (whollyOpen || !Prefs::HasKey(key))
        SaveUnlockCount(gameName, gameMode, count);
    return count;
}

void LobbyModel::SaveUnlockCount(GameName gameName, GameMode gameMode, int unlockCount, bool saveToRemote) {
    Prefs::SetInt(ModeUnlockKey(gameName, gameMode), unlockCount);
    if (saveToRemote)
        RemoteSaveManager::inst().SaveGameModeUnlockCount(gameName, gameMode, unlockCount);
}

// The stored state wins; level and price are consulted only while nothing valid is stored. Once
// LOCK has been saved here, reaching the level does not open the game by itself: SaveUnlockState
// has to be called.
UnlockState LobbyModel::GetUnlockState(GameName gameName) {
    if (gameName == GameName::DEF)
        return UnlockState::UNLOCK;
    // The -1 stands for a missing key and is meant to match no member, so that the state is worked
    // out below.
    if (const auto stored = EnumFromInt<UnlockState>(Prefs::GetInt(GameUnlockKey(gameName), -1)))
        return *stored;
    const GameBrief& brief = GetGameBrief(gameName);
    // With unlock level 5 and a price, a player at level 3 gets LOCK and one at level 5 gets
    // UNLOCK. A price of 0 opens the game at any level.
    const bool open = CharModel::inst().level() >= brief.unlockLevel || brief.unlockCoin == 0;
    const UnlockState state = open ? UnlockState::UNLOCK : UnlockState::LOCK;
    SaveUnlockState(gameName, state);
    return state;
}

void LobbyModel::SaveUnlockState(GameName gameName, UnlockState unlockState) {
    Prefs::SetInt(GameUnlockKey(gameName), ToInt(unlockState));
}

std::vector<GameName> LobbyModel::GetGameOpenNotices() const {
    // A missing key reads as an empty list and is no error. An unreadable text is logged and also
    // gives no notices; it stays stored until the next SaveGameOpenNotices.
    const auto games = ReadJson(Prefs::GetString(PrefsDef::NEED_SHOW_GAME_OPEN, "[]"), std::mem_fn(&Json::Ints));
    if (games)
        return LobbyUtils::FormateRmtGameOrder(*games);
    Log::Error("@LobbyModel bad list of game-open notices: {}", games.error());
    return {};
}

void LobbyModel::SaveGameOpenNotices(const std::vector<GameName>& games) {
    Prefs::SetString(PrefsDef::NEED_SHOW_GAME_OPEN, Json::ArrayOf(games).Dump());
}

GameName LobbyModel::GetLastGame() const {
    return GetEnum(PrefsDef::LAST_GAME, GameName::DEF);
}

void LobbyModel::SaveLastGame(GameName name) {
    Prefs::SetInt(PrefsDef::LAST_GAME, ToInt(name));
}

// A game without a stored mode starts at EASY, whereas GetLastPlayMode falls back to DEF.
GameMode LobbyModel::GetLastMode(GameName name) const {
    return GetEnum(Format(PrefsDef::LAST_MODE, name), GameMode::EASY);
}

void LobbyModel::SaveLastMode(GameMode mode, GameName name) {
    Prefs::SetInt(Format(PrefsDef::LAST_MODE, GameSltInfo::Resolve(name)), ToInt(mode));
}

GameName LobbyModel::GetLastPlayGame() const {
    return GetEnum(PrefsDef::LAST_PLAY_GAME, GameName::DEF);
}

void LobbyModel::SaveLastPlayGame(GameName name) {
    Prefs::SetInt(PrefsDef::LAST_PLAY_GAME, ToInt(name));
}

GameMode LobbyModel::GetLastPlayMode() const {
    return GetEnum(PrefsDef::LAST_PLAY_MODE, GameMode::DEF);
}

void LobbyModel::SaveLastPlayMode(GameMode mode) {
    Prefs::SetInt(PrefsDef::LAST_PLAY_MODE, ToInt(mode));
}

int LobbyModel::GetLastPlayStage() const {
    // Stages count from 1, so the default is the first stage.
    return Prefs::GetInt(PrefsDef::LAST_PLAY_STAGE, 1);
}

void LobbyModel::SaveLastPlayStage(int stage) {
    Prefs::SetInt(PrefsDef::LAST_PLAY_STAGE, stage);
}

bool LobbyModel::IsLastPlayComplete() const {
    // With nothing saved the last play counts as complete, so a new player has no unfinished
    // stage.
    return Prefs::GetInt(PrefsDef::LAST_PLAY_COMPLETE, 1) == 1;
}

void LobbyModel::SetLastPlayComplete(bool value) {
    Prefs::SetInt(PrefsDef::LAST_PLAY_COMPLETE, value ? 1 : 0);
}

} // namespace mirvel

/*
 * Reads the game catalogue from JSON and refuses one whose games or modes don't stand at the index
 * of their value. Parse collects the briefs, links and orders, then FormatGameCfg sorts, checks
 * and totals the briefs. The small readers give each field its range and, where it may be absent,
 * its default.
 */
#include "lobby/model/GameCfg.h"

#include "engine/core/Json.h"
#include "progression/model/brain/BrainType.h"

namespace mirvel {
namespace {

constexpr int GAME_COUNT = ToInt(GameName::DEF); // The placeholder included.
// The number of DEF serves as the count, so a mode numbered after DEF would fall outside the range
// that ReadLevelInfo accepts.
constexpr int MODE_COUNT = ToInt(GameMode::DEF);
constexpr int MAX_STAGES = 10'000;
constexpr int MAX_AMOUNT = 1'000'000;

GameName ReadGame(const Json& json) {
    return static_cast<GameName>(json.Int(0, GAME_COUNT - 1));
}

int ReadAmount(const Json& json, std::string_view key) {
    return json.Or(key, 0).Int(0, MAX_AMOUNT);
}

std::vector<std::string> ReadTexts(const Json& json, std::string_view key) {
    return json.Or(key, Json::Array()).ListOf(&Json::String);
}

LevelInfo ReadLevelInfo(const Json& json) {
    return {.mode = static_cast<GameMode>(json["mode"].Int(0, MODE_COUNT - 1)),
            .stageNum = json["stageNum"].Int(1, MAX_STAGES),
            .name = json.Or("name", "").String(),
            .unlockCoin = ReadAmount(json, "unlockCoin"),
            .freeUnlock = ReadAmount(json, "freeUnlock")};
}

GameBrief ReadBrief(const Json& json) {
    // Read first because it is also the default for extendGame and recommendGame: a brief without
    // them points to itself, and HasExtension is then false.
    const GameName name = ReadGame(json["name"]);
    return {.strName = json.Or("strName", "").String(),
            .name = name,
            .extendGame = ReadGame(json.Or("extendGame", name)),
            .recommendGame = ReadGame(json.Or("recommendGame", name)),
            .recommendNeedLevel = ReadAmount(json, "recommendNeedLevel"),
            .recommendGameLevelMax = ReadAmount(json, "recommendGameLevelMax"),
            .arrInfos = json.Or("arrInfos", Json::Array()).ListOf(ReadLevelInfo),
            .expPerLevel = ReadAmount(json, "expPerLevel"),
            .unlockLevel = ReadAmount(json, "unlockLevel"),
            .unlockCoin = ReadAmount(json, "unlockCoin"),
            .brainType = json.Or("brainType", BrainType::LOGIC).Enum<BrainType>(),
            .arrAdLinks = ReadTexts(json, "arrAdLinks")};
}

// Games and modes are looked up by index, so each must stand at the index of its value.
Result<GameCfg> FormatGameCfg(GameCfg cfg) {
    // The count is checked first, so that a catalogue lacking its last games can't pass the
    // position check below.
    if (std::ssize(cfg.arrGameBrief) != GAME_COUNT)
        return Fail("{} briefs instead of {}", cfg.arrGameBrief.size(), GAME_COUNT);
    std::ranges::sort(cfg.arrGameBrief, SortGameBrief);
    for (int game = 0; GameBrief & brief : cfg.arrGameBrief) {
        // After sorting, each name must equal its position: games 0, 1, 1, 3 fail at position 2,
        // where a second 1 stands.
        if (ToInt(brief.name) != game++)
            return Fail("the briefs repeat a game or skip one near {}", brief.name);
        for (int mode = 0; const LevelInfo& info : brief.arrInfos) {
            // Modes are not sorted, so their order in the file counts: 0, 1, 2 passes and 1, 0
            // fails. A game may list fewer modes than there are, or none.
            if (ToInt(info.mode) != mode++)
                return Fail("the modes of {} are out of order", brief.name);
            // The total isn't read from the file but built up here from 0: modes of 30, 40 and 50
            // stages give 120.
            brief.totalNum += info.stageNum;
        }
    }
    return cfg;
}

} // namespace

Result<GameCfg> GameCfg::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<GameCfg> {
        GameCfg cfg;
        cfg.arrGameBrief = json["arrGameBrief"].ListOf(ReadBrief);
        cfg.wastelandThemeAdLinkList = ReadTexts(json, "wastelandThemeAdLinkList");
        for (const auto& [language, order] : json["dicGameOrder"].Members())
            cfg.dicGameOrder[language] = order.Ints();
        // Orders for particular languages are optional; only the default one is required.
        if (!cfg.dicGameOrder.contains(DEFAULT_ORDER))
            return Fail("no default game order");
        return FormatGameCfg(std::move(cfg));
    });
}

} // namespace mirvel

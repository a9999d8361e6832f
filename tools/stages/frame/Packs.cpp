/*
 * Moves stage texts between the pack files, one for each mode, and a single map ordered by stage.
 * Reading checks each key against the name of its file, and writing groups the map by mode again.
 * Packing editor files joins the two: it reads the present packs, lays the inspected new stages
 * over them and writes the result back.
 */
#include "tools/stages/frame/Packs.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/system/Files.h"

namespace mirvel::stages {
namespace {

namespace fs = std::filesystem;

// One stage a line keeps a pack's history readable.
constexpr int PACK_INDENT = 0;

fs::path PackFolder(const fs::path& resources, const GamePlan& plan) {
    return resources / "GameLevelData" / plan.folder;
}

// Puts the file's name before an error from parsing or from `read`. A failure to read the file
// itself is passed on as it is.
template <class T, class Read>
Result<T> ReadJsonFile(const fs::path& file, Read read) {
    const Result<std::string> text = ReadFile(file);
    if (!text)
        return text.failure();
    Result<T> value = ReadJson(*text, read);
    if (!value)
        return Fail("{}: {}", file.string(), value.error());
    return value;
}

Result<StageTexts> ReadPack(const fs::path& file) {
    return ReadJsonFile<StageTexts>(file, [&](const Json& pack) -> Result<StageTexts> {
        StageTexts texts;
        for (const auto& [key, text] : pack.Members()) {
            const std::optional<StageId> id = ParseStageKey(key);
            // The key "2_7" belongs in 2.json alone. As each pack keeps to its own mode, ReadPacks
            // can merge them without clashes.
            if (!id || std::to_string(id->mode) != file.stem())
                return Fail("\"{}\" is no stage of this mode", key);
            texts[*id] = text.String();
        }
        return texts;
    });
}

} // namespace

std::optional<StageId> ParseStageKey(std::string_view key) {
    const std::vector<std::string> numbers = Split(key, '_');
    if (numbers.size() != 2)
        return std::nullopt;
    const StageId id{ParseInt(numbers[0]).value_or(0), ParseInt(numbers[1]).value_or(0)};
    // A number that does not parse has become 0 and fails here. Comparing with the rebuilt key
    // leaves one spelling for each stage, so "2_07" is refused.
    return id.mode > 0 && id.stage > 0 && id.key() == key ? std::optional(id) : std::nullopt;
}

Result<StageTexts> ReadPacks(const fs::path& resources, const GamePlan& plan) {
    StageTexts texts;
    for (const fs::path& file : ListFiles(PackFolder(resources, plan), ".json")) {
        Result<StageTexts> pack = ReadPack(file);
        if (!pack)
            return pack;
        texts.merge(*pack);
    }
    return texts;
}

Result<> WritePacks(const fs::path& resources, const GamePlan& plan, const StageTexts& texts) {
    std::map<int, Json> packs;
    // Each file is written whole from these texts, so a mode that occurs must come with all the
    // stages it is to keep. The files of other modes are not touched.
    for (const auto& [id, text] : texts)
        packs[id.mode].Set(id.key(), text);
    for (const auto& [mode, pack] : packs) {
        const fs::path file = PackFolder(resources, plan) / fmt::format("{}.json", mode);
        if (Result<> written = WriteFile(file, pack.Dump(PACK_INDENT) + "\n"); !written)
            return written;
    }
    return {};
}

Result<std::vector<int>> ReadCatalogueCounts(const fs::path& resources, GameName game) {
    using Counts = std::vector<int>;
    return ReadJsonFile<Counts>(resources / "cfg/GameCfg.json", [&](const Json& catalogue) -> Result<Counts> {
        for (const Json& brief : catalogue["arrGameBrief"].Items()) {
            // The catalogue's "name" holds the game's number. The first entry that matches
            // decides, and its counts keep the order of "arrInfos".
            if (brief["name"].Int() == ToInt(game))
                return brief["arrInfos"].ListOf([](const Json& mode) { return mode["stageNum"].Int(); });
        }
        return Fail("no entry for {}", game);
    });
}

Result<int> PackEditorFiles(const StageMaker& maker, const fs::path& folder, const fs::path& resources) {
    const GamePlan plan = maker.Plan();
    // The present stages come first, because WritePacks would otherwise drop those that have no
    // editor file.
    Result<StageTexts> texts = ReadPacks(resources, plan);
    if (!texts)
        return texts.failure();

    int packed = 0;
    for (const fs::path& file : ListFiles(folder, ".json")) {
        const std::optional<StageId> id = ParseStageKey(file.stem().string());
        if (!id)
            continue;
        const Result<std::string> text = maker.FromEditorFile(file);
        if (!text)
            return text.failure();
        // Nothing is written until the loop has ended, so returning here leaves the packs as they
        // were.
        if (const Result<StageFacts> facts = maker.Inspect(*id, *text); !facts)
            return Fail("{}: {}", file.string(), facts.error());
        (*texts)[*id] = *text;
        ++packed;
    }
    if (packed == 0)
        return Fail("{} holds no file named MODE_STAGE.json", folder.string());
    if (const Result<> written = WritePacks(resources, plan, *texts); !written)
        return written.failure();
    return packed;
}

} // namespace mirvel::stages

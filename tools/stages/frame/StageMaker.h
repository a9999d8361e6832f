#pragma once

#include <compare>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Result.h"
#include "framework/game/GameName.h"

namespace mirvel::stages {

// A stage's place in its game. Both numbers count from 1, as in the packs' keys.
struct StageId {
    int mode = 1;
    int stage = 1;

    std::string key() const { return fmt::format("{}_{}", mode, stage); }
    auto operator<=>(const StageId&) const = default;
};

// What a game ships.
struct GamePlan {
    GameName game = GameName::DEF;
    std::string folder; // Below resources/GameLevelData.
    int modes = 5;
    int stagesPerMode = 40;

    // Teaching stages: made by StageMaker::Lesson, and outside the rising ramp.
    std::vector<StageId> lessons;

    // The first stage of each band: a run of stages that are drafted alike and ranked among themselves.
    // Start one wherever a size or a piece is introduced. Empty means one band per mode.
    std::vector<StageId> bands;

    // Kinds of piece that must each occur in some stage.
    std::vector<std::string> kinds;

    // How many sound, distinct drafts compete for each stage.
    int draftsPerStage = 4;

    // One band for each row of a table whose rows name their `first` stage.
    void StartBandsAt(const auto& rows) {
        for (const auto& row : rows)
            bands.push_back(row.first);
    }

    // Bands of equal length, which run on from one mode into the next.
    void StartBandsEvery(int stages) {
        for (int index = 0; index < modes * stagesPerMode; index += stages)
            bands.push_back({index / stagesPerMode + 1, index % stagesPerMode + 1});
    }
};

// What a draft is wanted for. Ranking may move it, but only within its band.
struct Slot {
    StageId id;
    int band = 0;       // Index into the plan's bands.
    float inBand = 0;   // From 0 at the band's first stage to 1 at its last.
    float progress = 0; // The same over the whole game.
};

// What inspecting a sound stage tells.
struct StageFacts {
    double difficulty = 0;
    std::string fingerprint; // Equal for stages that differ only by rotation or mirroring: see grid/Symmetry.h.
    std::set<std::string> kinds;
};

// What a game gives to mirvel-stages. A stage is always handled as the text that its pack holds, so the
// generator and the checker judge exactly what the game will read. Register it with RegisterMaker.
class StageMaker {
public:
    virtual ~StageMaker() = default;

    virtual GamePlan Plan() const = 0;

    // One candidate, from `random` alone. An attempt that came to nothing may simply fail: another one follows.
    virtual Result<std::string> Draft(const Slot& slot, Random& random) const = 0;

    // Reads the stage with the game's own reader and replays its answer through the game's own rules.
    // A draft is inspected under the id of its slot.
    virtual Result<StageFacts> Inspect(StageId id, const std::string& text) const = 0;

    // A teaching stage of the plan. It is asked for again until one passes inspection.
    virtual Result<std::string> Lesson(StageId id, Random&) const { return Fail("no lesson {}", id.key()); }

    // For records that carry their own mode and number: the text as it reads at its final place.
    virtual std::string Stamp(StageId, const std::string& text) const { return text; }

    // The stage text of an editor's file "MODE_STAGE.json". By default, the file's own text.
    virtual Result<std::string> FromEditorFile(const std::filesystem::path& file) const;

    // The answer of `solve` to one line of input.
    virtual Result<std::string> Solve(const std::string&) const { return Fail("this game has no solver"); }
};

} // namespace mirvel::stages

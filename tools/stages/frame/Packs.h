#pragma once

#include <map>

#include "tools/stages/frame/StageMaker.h"

// A pack is the file GameLevelData/FOLDER/MODE.json: one object that maps "MODE_STAGE" to the stage's text.
namespace mirvel::stages {

using StageTexts = std::map<StageId, std::string>;

// Reads "2_7".
std::optional<StageId> ParseStageKey(std::string_view key);

// Every stage of every pack that the game has below the resource folder.
Result<StageTexts> ReadPacks(const std::filesystem::path& resources, const GamePlan& plan);

// Replaces the packs of the modes that occur in `texts`.
Result<> WritePacks(const std::filesystem::path& resources, const GamePlan& plan, const StageTexts& texts);

// How many stages the catalogue promises for each mode of the game.
Result<std::vector<int>> ReadCatalogueCounts(const std::filesystem::path& resources, GameName game);

// Inspects the editor's files "MODE_STAGE.json" in a folder and puts them into the packs, beside the stages that
// are there. One unsound file leaves every pack unchanged. Gives the number of stages packed.
Result<int> PackEditorFiles(const StageMaker& maker, const std::filesystem::path& folder,
                            const std::filesystem::path& resources);

} // namespace mirvel::stages

#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "games/grid_puzzles/model/PlayTypes.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::grid_puzzles {

// What the family's entry objects share: first the packages, then the selected stage. GameManager keeps them.
// An entry that refuses its stage opens nothing, and GameManager takes the player back to the lobby.
class PuzzleEntry : public Owner {
protected:
    // Loads "Common" and the game's own package, and goes on with OnPackagesLoaded.
    void LoadUI(const char* package);
    virtual void OnPackagesLoaded() = 0;
    void ForgetPackages() { _lstResource.clear(); }

    static StagePlace SelectedPlace() { return {GameSltInfo::mode, GameSltInfo::num}; }

    // What `parse` makes of the selected stage's text. A missing or unsound stage is logged instead.
    template <class Level, class Parse>
    static std::optional<Level> ReadSelectedStage(Parse parse) {
        std::optional<Level> read;
        const auto onText = [&](const std::string& text) {
            if (Result<Level> level = parse(text))
                read = std::move(*level);
            else
                Log::Error("@{} bad stage {}: {}", GameSltInfo::name, GameSltInfo::key(), level.error());
        };
        GameLevelDataTool::LoadLevelData(GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num, Detached{onText});
        return read;
    }

private:
    void OnUILoaded();

    std::vector<const char*> _lstResource;
    size_t _loadedCount = 0;
};

} // namespace mirvel::grid_puzzles

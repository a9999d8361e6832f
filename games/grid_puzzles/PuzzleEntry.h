#pragma once

#include <vector>

#include "engine/core/Owner.h"
#include "games/grid_puzzles/model/PlayTypes.h"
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

private:
    void OnUILoaded();

    std::vector<const char*> _lstResource;
    size_t _loadedCount = 0;
};

} // namespace mirvel::grid_puzzles

#pragma once

#include "engine/core/Owner.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// The pipe game's entry object, kept by GameManager: it puts the selected stage into the model and opens the window.
// When the stage is refused it opens nothing, and GameManager takes the player back to the lobby.
class PlumberInit : public Owner {
public:
    void Start();

private:
    void LoadCurrentLevel();
    void OnStageLoaded(const PlumberStage& stage);
};

} // namespace mirvel::plumber

#pragma once

#include "engine/core/Owner.h"
#include "games/escape_moonie/model/escape/EscapeMap.h"

namespace mirvel::escape {

// The sliding-block game's entry object, kept by GameManager: it puts the selected stage into the model and opens the
// window. When the stage is refused it opens nothing, and GameManager takes the player back to the lobby.
class EscapeManager : public Owner {
public:
    void Init();
    void Dispose();

private:
    static void LoadSound();
    void LoadLevelData();
    void OnLevelLoaded(const EscapeMap& map);
};

} // namespace mirvel::escape

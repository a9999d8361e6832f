#pragma once

#include <string>

#include "engine/core/Owner.h"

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
    void OnLevelLoaded(const std::string& text);
};

} // namespace mirvel::escape

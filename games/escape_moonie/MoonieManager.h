#pragma once

#include "engine/core/Owner.h"
#include "games/escape_moonie/model/moonie/MoonieLevelData.h"

namespace mirvel::moonie {

// The slide-and-paint game's entry object, kept by GameManager: package, colours, stage, window, in that order.
// When something is refused it opens nothing, and GameManager takes the player back to the lobby.
class MoonieManager : public Owner {
public:
    void Init();
    void Dispose();

private:
    static void LoadSound();
    void LoadColorData();
    void LoadLevelData();
    void OnLevelLoaded(const MoonieLevelData& level);
    static void ShowMainWindow();
};

} // namespace mirvel::moonie

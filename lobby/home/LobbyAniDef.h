#pragma once

namespace mirvel {

struct LobbyAniDef {
    static constexpr float GAME_FADE_IN_DUR_SEC = 0;
    static constexpr float GAME_FADE_OUT_DUR_SEC = 1;
    static constexpr float STAGE_FADE_OUT_DUR_SEC = 0.5f;
    static constexpr float ROW_STEP_SECONDS = 0.1f; // Between one tile or row and the next.
};

} // namespace mirvel

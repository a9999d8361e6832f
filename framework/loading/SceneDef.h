/*
 * Gives the preload and lobby scenes their names as text.
 */
#pragma once

namespace mirvel {

struct SceneDef {
    static constexpr const char* PRELOAD = "Preload";
    static constexpr const char* LOBBY = "Lobby";
};

} // namespace mirvel

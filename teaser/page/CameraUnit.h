#pragma once

#include <map>
#include <string>

#include "engine/scene/Camera.h"

namespace mirvel::teaser {

// Registers the camera of its object under a name, so that the front page can switch between the two games.
class CameraUnit : public Behaviour {
public:
    static constexpr const char* LOBBY_MAIN = "LobbyMC";
    static constexpr const char* LOBBY_STAGE = "LobbySC";
    static constexpr const char* MENU_MAIN = "MenuMC";

    // Makes a root object of that name with a registered camera.
    static Camera& Create(const char* id, int order);

    // Brings the lobby's cameras and the toolkit's stage into view, or parks them out of it.
    static void SetLobbyCamera(bool show);
    // The menu's camera comes and goes with its scene, so this only looks it up.
    static Camera* SetMainCamera(bool show);

    static inline std::map<std::string, Weak<Camera>> cameraDic;
    static inline int atScene = 0; // 1 inside the brain-teaser game.

    std::string unitID;

protected:
    void OnStart() override;
};

} // namespace mirvel::teaser

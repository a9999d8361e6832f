#pragma once

#include <string_view>

#include "engine/core/Result.h"

namespace mirvel {

// The whole game, for whoever hosts the frame loop: the desktop window or the scripted player.
// The host opens Prefs, calls Register and Start, and then steps the engine.
class App {
public:
    // Ties the layers together and registers every scene, template and game. Call it once.
    static void Register();

    // Loads the privacy gate, which leads on to the start scene; or else the named scene, such as an editor,
    // with the services of the start scene beside it. Fails when there is no such scene.
    static Result<> Start(std::string_view scene = "");
};

} // namespace mirvel

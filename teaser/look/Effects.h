#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// Builders of the short-lived objects that answer the player.
struct Effects {
    // A ripple in the world.
    static void Touch(SceneObject& effect);
    // Stamps, as widgets.
    static void Right(SceneObject& effect);
    static void Wrong(SceneObject& effect);
    // Adds confetti that bursts from a point of a panel whenever the panel is shown.
    static void AddConfetti(SceneObject& panel, Vec2 position);
};

} // namespace mirvel::teaser

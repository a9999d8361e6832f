#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace mirvel::teaser {

// One level at a time, under the question, the bars and the panels for the hint and the win.
struct GamePlayScene {
    static void Build(std::vector<Template::Ref> levels);
};

} // namespace mirvel::teaser

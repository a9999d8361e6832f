#pragma once

namespace mirvel::teaser {

// The level grid, with the key counter and the settings.
struct MenuScene {
    static void Build();
};

} // namespace mirvel::teaser

#pragma once

namespace mirvel::teaser {

// The game's front door: a page over the lobby with one entry to the puzzle collection and one to the
// brain-teaser game.
struct FrontPage {
    // Adds the page, the button that leads back to it and the lobby's cameras to the scene being built.
    static void Build();
};

} // namespace mirvel::teaser

#pragma once

namespace mirvel {

// The game table: which entry object starts each game.
struct GameTable {
    static void Register();
};

} // namespace mirvel

#pragma once

namespace mirvel {

// The scene of the developer tools, which only `mirvel --scene Debug` opens: the switch for the ads' debug mode, and
// a way into the game with the console staying on top of it.
class DebugScene {
public:
    static constexpr const char* NAME = "Debug";

    static void Build();
};

} // namespace mirvel

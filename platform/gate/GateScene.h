#pragma once

namespace mirvel {

// The first scene of the build order: the consent dialog, and the channel's receiver and the ad gate, which stay.
struct GateScene {
    static constexpr const char* NAME = "Gate";

    static void Build();
};

} // namespace mirvel

#pragma once

namespace mirvel {

struct MyGameSetting {
    // Coins for watching the finish screen's video.
    static constexpr int LevelWinVideoReward = 125;
};

} // namespace mirvel

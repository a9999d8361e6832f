#pragma once

namespace mirvel {

// Coins and limits of the store build's video rewards.
struct ADGlobalDef {
    static constexpr int FIRST_FINISH_VIDEO_REWARD = 25;
    static constexpr int FIRST_FINISH_VIDEO_BETA_REWARD = 50;
    static constexpr int FIRST_FINISH_VIDEO_REWARD_RATIO = 5;
    static constexpr int PURCHASE_CLOSE_VIDEO_CHECK_POINT = 300;
    static constexpr int GAME_PLAY_TIP_VIDEO_COIN_LIMIT = 300;
    static constexpr int GAME_PLAY_TIP_VIDEO_TIMES_LIMIT = 5;
};

} // namespace mirvel

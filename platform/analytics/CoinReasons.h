#pragma once

// Why coins were granted or spent, and how a game was opened. Analytics events carry the numbers.
namespace mirvel {

enum class ObtainType {
    OT_SEVEN_REWARD,
    OT_ONLINE_REWARD,
    OT_FREE_COIN,
    OT_PURCHASE,
    OT_FINISH_VIDEO,
    OT_SHOP_QUIT_VIDEO,
    OT_GAME_VIDEO,
    OT_THIRD_LOGIN,
    OT_MISSION_REWARD,
    OT_LEVEL_UP,
    OT_ROULETTE,
    NONE, // The grant is reported elsewhere.
};

enum class UseGoldType { UGT_BUY_TIP, UGT_UNLOCK_STAGE, UGT_GOLD_TIP };

enum class UnlockType { AD_FREE, LEVEL, COIN };

} // namespace mirvel

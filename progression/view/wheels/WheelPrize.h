#pragma once

#include "framework/messaging/Message.h"
#include "progression/model/OfferReward.h"
#include "progression/model/roulette/RouletteDefine.h"

namespace mirvel {

// Coins go through the reward dialog, a hint to the hint button of the stage being played.
inline void GiveWheelPrize(RouletteRewardType type, int count) {
    if (type == RouletteRewardType::ADD_COIN)
        OfferReward(count, ObtainType::OT_ROULETTE);
    else if (type == RouletteRewardType::USE_TIP && count > 0)
        Message::Send(MsgType::FREE_USE_TIP);
}

} // namespace mirvel

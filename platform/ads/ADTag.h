#pragma once

#include "engine/core/Enum.h"

namespace mirvel {

// Where an ad is asked for. The number is the placement code; videos go to the host by name.
enum class ADTag {
    SettingAD = 101,
    LoadingAD,
    WinAD,
    LostAD,
    ChooseStageAD,
    BackToMainAD,
    OtherAD,
    InGameBtnAD,
    ForcedPauseAD,
    InterViewAD,
    StopNative = 144,
    SkipLevel_Kalo,
    AddKey_Kalo,
    ExtraCoin_Fenu,
    Roulette_Fenu,
};

template <>
inline constexpr int ENUM_LIMIT<ADTag> = ToInt(ADTag::Roulette_Fenu) + 1;

} // namespace mirvel

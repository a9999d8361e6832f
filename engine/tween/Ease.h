#pragma once

namespace mirvel {

// After Linear, each family comes as In, Out and InOut; Eased relies on that order.
// clang-format off
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

// Maps progress from 0 to 1 onto the curve, which ends at exactly 0 and 1.
float Eased(Ease ease, float progress);

} // namespace mirvel

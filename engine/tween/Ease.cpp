/*
 * Shapes progress from 0 to 1 with an easing curve. Formulas are written for the In form of a
 * family; Out and InOut are derived from it by mirroring.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace mirvel {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;

float BounceOut(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
    // The lowest of the four parabolas is the current bounce: at t = 0.5 they give about 1.89,
    // 0.77, 1.70 and 2.55, so the second counts.
    return std::min({arc(0, 0), arc(1.5f / 2.75f, 0.75f), arc(2.25f / 2.75f, 0.9375f), arc(2.625f / 2.75f, 0.984375f)});
}

float EaseIn(Ease family, float t) {
    switch (family) {
        case Ease::SineIn:
            return 1 - std::cos(t * PI / 2);
        case Ease::QuadIn:
            return t * t;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::QuartIn:
            return t * t * t * t;
        case Ease::QuintIn:
            return t * t * t * t * t;
        case Ease::ExpoIn:
            return std::exp2(10 * (t - 1));
        case Ease::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Ease::BackIn:
            return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
        case Ease::ElasticIn:
            return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * PI / 3);
        default:
            return 1 - BounceOut(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // The ends are returned as they are, because some curves miss them: ExpoIn would give 2^-10 at
    // 0.
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;
    // QuadInOut is 6, so the variant is 5 % 3 = 2 and the family is 4, QuadIn. At t = 0.75 the
    // result is 1 - 0.5 * 0.5 / 2 = 0.875.
    const int variant = (ToInt(ease) - 1) % 3;
    const auto family = static_cast<Ease>(ToInt(ease) - variant);
    if (variant == 0)
        return EaseIn(family, t);
    if (variant == 1)
        return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace mirvel

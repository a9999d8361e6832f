#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "UI/Common/CommonGuideFrame.h"
#include "engine/tween/Tween.h"

namespace mirvel::UI::Common {

// One round of a drag that the hand shows:   press | move, move ... | hold | release
struct HandPace {
    float pressSeconds = 0.5f;
    TweenOptions move{.seconds = 0.5f, .ease = Ease::Linear}; // From each place to the next.
    float holdSeconds = 0.5f;
    std::optional<float> releaseSeconds = 0.5f; // Without it, the hand is never seen to let go.
};

// The tutorial hand. Places are those of its corner, in its parent.
class UICommonGuideFrame : public UICommonGuideFrameFields {
public:
    static constexpr Vec2 FINGERTIP{20, 25};

    // Shows a drag through the places, of which there is at least one, over and over until the result is killed.
    Sequence Demonstrate(const std::vector<Vec2>& places, const HandPace& pace);
    // The same in one move along a curve, whose share runs from 0 to 1.
    Sequence DemonstrateCurve(const std::function<Vec2(float share)>& placeAt, const HandPace& pace);

private:
    Sequence BeginRound(Vec2 start, const HandPace& pace);
    void EndRound(Sequence& round, const HandPace& pace);
};

} // namespace mirvel::UI::Common

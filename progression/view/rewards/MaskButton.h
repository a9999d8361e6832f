#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/toolkit/core/Element.h"

namespace mirvel {

// The button of the template "Prefabs/MaskBtn". It takes the place of a video button that would ask an ad network,
// and asks the host for the video instead.
class MaskButton : public Behaviour {
public:
    static constexpr const char* TEMPLATE = "Prefabs/MaskBtn";
    static constexpr const char* BUTTON_NAME = "btnMask";

    static void RegisterTemplate();

    // The button that this adds belongs to the parent of the one it covers.
    void Cover(const Element& covered, Action onReward);
};

} // namespace mirvel

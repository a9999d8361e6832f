#pragma once

#include <vector>

#include "engine/widgets/Button.h"

namespace mirvel {

// The widgets of one native-ad card. They belong to the scene, under the object of the view that holds this.
// Each group frames one kind of material; at most one shows.
struct NativeAdPanel {
    static constexpr Vec2 SIZE{512, 440};

    static NativeAdPanel Build(SceneObject& parent);

    widgets::Button* NativeAd = nullptr;
    widgets::Widget* AdImageGroup = nullptr;
    widgets::Image* AdImage = nullptr;
    widgets::Widget* AdSmallGroup = nullptr;
    widgets::Image* AdSmallImage = nullptr;
    widgets::Image* AdThreeGroup = nullptr;
    std::vector<widgets::Image*> AdThreeImages;
    widgets::Widget* AdVideoGroup = nullptr;
    widgets::Image* Advideo = nullptr;

    widgets::Button* AdTextGroup = nullptr;
    widgets::Text* AdTitle = nullptr;
    widgets::Text* AdSourceText = nullptr;
    widgets::Button* AdBtn = nullptr;
    widgets::Text* AdBtnText = nullptr;

    widgets::Button* AdCloseBtn = nullptr;  // The close area, which the host sizes and places.
    widgets::Button* AdCloseIcon = nullptr; // Above it, so that the ad can always be closed.
};

// The small form of the icon ad.
struct MiniAdPanel {
    static constexpr Vec2 SIZE{128, 128};

    static MiniAdPanel Build(SceneObject& parent);

    widgets::Button* miniAD = nullptr;
    widgets::Image* miniAdImage = nullptr;
    widgets::Button* miniAdCloseBtn = nullptr;
    widgets::Button* miniAdCloseIcon = nullptr;
};

} // namespace mirvel

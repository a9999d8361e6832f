/*
 * A spin button that sets the visibility of its ad icon once, while it is built, from the ad
 * channel's settings.
 */
#pragma once

#include "UI/Lobby/RouletteBtn.h"
#include "platform/ads/ADManager.h"

namespace mirvel::UI::Lobby {

// Starts a spin.
class UIRouletteBtn : public UIRouletteBtnFields {
protected:
    void ConstructFromXML() override {
        constexpr int AD_ICON_CHILD = 2;
        UIRouletteBtnFields::ConstructFromXML();
        // The icon is found by its position among the children, so reordering them would switch
        // another element.
        GetChildAt(AD_ICON_CHILD)->SetActive(ADManager::channelInfo().showAdIcon);
    }
};

} // namespace mirvel::UI::Lobby

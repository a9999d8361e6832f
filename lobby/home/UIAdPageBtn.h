#pragma once

#include "UI/Lobby/AdPageBtn.h"
#include "platform/ads/ADManager.h"

namespace mirvel::UI::Lobby {

// A tab whose every click is also a native-ad placement.
class UIAdPageBtn : public UIAdPageBtnFields {
protected:
    void ConstructFromResource() override {
        UIAdPageBtnFields::ConstructFromResource();
        onClick.Add([] { ADManager::ShowCustom(ADTag::ChooseStageAD); });
    }
};

} // namespace mirvel::UI::Lobby

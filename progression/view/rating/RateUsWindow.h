#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Common {
class UIRateUsFrame;
}

// Asks for a rating: five stars lead to the store page, fewer to the contact window.
class RateUsWindow : public WindowExtend {
public:
    static constexpr const char* OPEN_FROM_SETTING = "setting";
    static constexpr const char* OPEN_FROM_AUTO = "auto";
    static constexpr int MAX_STAR = 5;

    // `bDelayShow` is true for the prompt after a stage, false from the settings.
    explicit RateUsWindow(bool bDelayShow);

protected:
    void OnInit() override;
    void OnCloseBtnClick() override { CloseWith(0); }

private:
    static constexpr int NONE = -1;

    void RenderStar(int index, Element& star);
    void UpdateStarView(int index);
    void OnRateClick();
    void CloseWith(int stars);

    UI::Common::UIRateUsFrame* _uiPanel = nullptr;
    int _selectedIndex = NONE;
    std::string _openFrom;
    int _gameName;
};

} // namespace mirvel

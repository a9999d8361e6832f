#pragma once

#include "games/colorfill/model/rules/ColorFillTool.h"
#include "games/colorfill/view/PathWindow.h"

namespace mirvel::UI::ColorFill {
class UIColorFillPlayFrame;
}

namespace mirvel::colorfill {

// The snake game's play screen, for the level in ColorFillModel: it adds the guide's hand, a line of help for
// newcomers, hints by whole colours and the snakes' blinking.
class ColorFillWindow : public PathWindow {
public:
    ColorFillWindow() : PathWindow("Sound/colorfill/") {}

protected:
    void OnInit() override;
    bool OnClickTip() override;
    void OnClickHome() override;

    PathTool& rules() override { return _colorFillTool; }
    void SetGridColor(const PointStruct& point) override;
    void CheckGuide() override;
    void OnCountdownStart() override { SelectBlinkPoint(); }
    void OnFingerActive() override;
    void OnLevelCompletedHandle() override;

private:
    void StopCurrGuide();

    void AllColorBlink() { StartBlink(_colorFillModel.lstTipOrder); }
    void SelectBlinkPoint();
    void StartBlink(const std::vector<ColorType>& colours);
    void OnBlinkHandler();
    void StopBlink();
    void ShowBlinkFrame(int frame);

    ColorFillModel& _colorFillModel = ColorFillModel::inst();
    ColorFillTool _colorFillTool{_colorFillModel};
    UI::ColorFill::UIColorFillPlayFrame* _frmPlay = nullptr;

    std::optional<std::string> _guideTransition; // The one that loops.
    std::vector<int> _lstBlinkPoints;            // Cells.
    int _effectCount = 0;
    double _lastBlinkTime = 0;
};

} // namespace mirvel::colorfill

#pragma once

#include "games/colorfill/model/rules/FillOneLineTool.h"
#include "games/colorfill/view/PathWindow.h"

namespace mirvel::UI::Common {
class UICommonGuideFrame;
}

namespace mirvel::UI::FillOneLine {
class UIFillOneLinePlayFrame;
}

namespace mirvel::colorfill {

// The one-line game's play screen, for the level in FillOneLineModel: it adds the line's look, the hand that
// traces the first stage, and hints that extend the line cell by cell.
class FillOneLineWindow : public PathWindow {
public:
    FillOneLineWindow() : PathWindow("Sound/FillOneLine/") {}

protected:
    void OnInit() override;
    bool OnClickTip() override;

    PathTool& rules() override { return _fillOneLineTool; }
    void SetGridColor(const PointStruct& point) override;
    void CheckGuide() override;
    void TweenClearColorPoint(PointStruct& point) override;

private:
    void RevealTipGrids(int count);
    bool IsGuideLevel() const;
    Vec2 HandPlaceOn(const PointStruct& point) const;

    FillOneLineModel& _fillOneLineModel = FillOneLineModel::inst();
    FillOneLineTool _fillOneLineTool{_fillOneLineModel};
    UI::FillOneLine::UIFillOneLinePlayFrame* _frmPlay = nullptr;
    UI::Common::UICommonGuideFrame* _frmGuide = nullptr;
    Sequence _seqGuide;
};

} // namespace mirvel::colorfill

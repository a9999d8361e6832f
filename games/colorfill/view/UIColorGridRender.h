#pragma once

#include "UI/ColorFill/ColorGridRender.h"
#include "games/colorfill/model/editor/LevelSketch.h"
#include "games/colorfill/model/rules/ColorFillTool.h"

namespace mirvel::UI::ColorFill {

// One cell of the snake game, in play or in the editor: a piece of a snake, a number and a mark.
class UIColorGridRender : public UIColorGridRenderFields {
public:
    void ShowInPlay(const colorfill::PointStruct& point, const colorfill::ColorFillTool& rules);
    void ShowInEditor(const colorfill::PointStruct& point, const colorfill::LevelSketch& sketch);
    // Frames 1 to 3 close the eyes further and further; 0 opens them.
    void ShowBlink(colorfill::ColorType colour, int frame);
    // Shows the cell unpainted, whatever the model says. Its mark stays.
    void ClearGridColor();

private:
    void SetGridColor(const colorfill::PointStruct& point, const colorfill::LevelData& level, bool isHole);
    // A hole's picture stands upright.
    void SetLockPointRotation();
    void ShowNumber(const colorfill::PointStruct& point, const colorfill::ColorFillTool& rules);
    void SetGridTip(const colorfill::PointStruct& point, const colorfill::ColorFillTool& rules);
    // An empty name hides the mark.
    void ShowMark(std::string_view picture, float degrees = 0);
    void ShowArrow(colorfill::ArrowType arrow, std::string_view suffix);
};

} // namespace mirvel::UI::ColorFill

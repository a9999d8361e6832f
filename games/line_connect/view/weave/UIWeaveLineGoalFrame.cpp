/*
 * Builds a small picture of the goal from the level data: first the whole lattice as background
 * points, then a line for each goal entry, with its two ends switched to the goal state. The
 * colour controllers of all these parts are gathered in one list, so that RefreshColor can repaint
 * the picture without building it again.
 */
#include "games/line_connect/view/weave/UIWeaveLineGoalFrame.h"

#include "UI/WeaveLine/WeaveLineLine.h"
#include "UI/WeaveLine/WeaveLinePoint.h"
#include "games/line_connect/view/weave/LatticeLayout.h"

namespace mirvel::UI::WeaveLine {
namespace {

using namespace line_connect;

constexpr float POINT_DISTANCE = 30;
constexpr float POINT_AND_LINE_SCALE = 0.25f;
// The screen shows this frame enlarged, which would make the lines thicker than those on the board.
constexpr float LINE_THINNING = 0.55f;

} // namespace

void UIWeaveLineGoalFrame::Init(WeaveLineModel& model) {
    _model = &model;
    const LatticeLayout lattice{size() / 2.0f, POINT_DISTANCE};
    std::vector<UIWeaveLinePoint*> points;
    for (int index = 0; index < WeaveLineDefine::POINT_COUNT; ++index) {
        UIWeaveLinePoint* point = points.emplace_back(AddChild(UIWeaveLinePoint::CreateInstance()));
        point->SetCenter(lattice.At(index));
        point->SetScale(POINT_AND_LINE_SCALE);
        point->ctrlState->SetSelectedIndex(ToInt(WeaveLinePointState::GOAL_BG));
        _colorControllers.push_back(point->ctrlColor);
    }
    for (const auto& ends : model.levelData().lstGoalLine) {
        // A point on which several goal lines meet is just set to the same state again. The ends
        // serve as indices and must lie within the lattice.
        for (const int end : ends)
            points[end]->ctrlState->SetSelectedIndex(ToInt(WeaveLinePointState::GOAL));
        UIWeaveLineLine* line = AddChild(UIWeaveLineLine::CreateInstance());
        PlaceLine(*line, lattice.At(ends[0]), lattice.At(ends[1]));
        // Only the width shrinks, so the line still reaches from point to point.
        line->SetScale({LINE_THINNING, 1});
        _colorControllers.push_back(line->ctrlColor);
    }
    RefreshColor();
    // WeaveLineController draws new colours before it resets the model or takes a tip, so the
    // picture has to be repainted after these two.
    for (const WeaveLineEvent event : {WeaveLineEvent::RESET, WeaveLineEvent::TIP})
        model.AddListener(event, {this, &UIWeaveLineGoalFrame::RefreshColor});
}

void UIWeaveLineGoalFrame::RefreshColor() {
    for (Controller* ctrlColor : _colorControllers)
        ctrlColor->SetSelectedIndex(ColorPage(_model->lstColor().front()));
}

} // namespace mirvel::UI::WeaveLine

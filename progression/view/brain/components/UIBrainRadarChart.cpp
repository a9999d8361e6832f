/*
 * Scales each brain value to a radius, hands the radii to RadarShape and draws what it yields:
 * spokes for the axes it marks, and a polygon if it has corners. Everything is computed afresh on
 * each model update; no shape is kept in between.
 */
#include "progression/view/brain/components/UIBrainRadarChart.h"

#include "progression/model/brain/BrainModel.h"

namespace mirvel::UI::Brain {
namespace {

constexpr float OUTLINE_WIDTH = 3;

} // namespace

void UIBrainRadarChart::Init() {
    DrawSelfChart();
    BrainModel::inst().AddListener(BrainEvent::BRAIN_VALUE_UPDATE, {this, &UIBrainRadarChart::DrawSelfChart});
}

void UIBrainRadarChart::DrawSelfChart() {
    const BrainModel& brain = BrainModel::inst();
    RadarShape::Radii radii;
    // A value at the upper limit gives the full 175, half of it 87.5. Multiplying by the float
    // first keeps the fraction that a division of integers would drop.
    for (int axis = 0; axis < RadarShape::AXIS_COUNT; ++axis)
        radii[axis] = brain.GetBrainValue(RadarShape::AXES[axis]) * ANNULUS_WIDTH / brain.currBrainValueUpperLimit();
    const RadarShape shape(radii);
    DrawSpokes(shape, radii);
    DrawArea(shape);
}

void UIBrainRadarChart::DrawSpokes(const RadarShape& shape, const RadarShape::Radii& radii) {
    const UIRadarChart& chart = *frmSelfRadarChart;
    // The position in this array is the axis index.
    const std::array spokes{chart.frmLine0, chart.frmLine1, chart.frmLine2, chart.frmLine3, chart.frmLine4};
    for (int axis = 0; axis < RadarShape::AXIS_COUNT; ++axis) {
        spokes[axis]->SetVisible(shape.isSpoke[axis]);
        spokes[axis]->SetWidth(radii[axis]);
        spokes[axis]->SetRotation(RadarShape::AxisDegrees(axis));
        spokes[axis]->SetColor(SELF_RADAR_CHART_COLOR);
    }
}

void UIBrainRadarChart::DrawArea(const RadarShape& shape) {
    const UIRadarChart& chart = *frmSelfRadarChart;
    chart.frmShape->SetVisible(!shape.polygon.empty());
    chart.graphFill->SetVisible(!shape.polygon.empty());
    const auto draw = [&](Graph* graph, std::vector<Vec2> corners) {
        // Shifts corners measured from the centre into the chart's own coordinates: in a 350 by
        // 350 chart, (0, -175) becomes (175, 0). The list is a copy, so the shape itself stays
        // centred for the next call.
        for (Vec2& corner : corners)
            corner += chart.size() / 2.0f;
        graph->DrawPolygon(std::move(corners), SELF_RADAR_CHART_COLOR);
    };
    draw(chart.graphFill, shape.polygon);
    draw(chart.frmShape->graphPolygon, shape.polygon);
    // The mask is the same polygon drawn in by 3, which leaves a band of that width as the
    // outline.
    draw(chart.frmShape->graphMask, shape.Inset(OUTLINE_WIDTH));
}

} // namespace mirvel::UI::Brain

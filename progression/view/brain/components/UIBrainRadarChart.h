#pragma once

#include "UI/Brain/BrainRadarChart.h"
#include "engine/graphics/Quality.h"
#include "progression/model/brain/RadarShape.h"

namespace mirvel::UI::Brain {

// The radar chart of the five attributes. After Init it follows the model.
class UIBrainRadarChart : public UIBrainRadarChartFields {
public:
    static constexpr float ANNULUS_WIDTH = 175; // The radius of a value at the upper limit.
    static constexpr Color SELF_RADAR_CHART_COLOR = Color::Bytes(197, 151, 231);

    void Init();

private:
    void DrawSelfChart();
    void DrawSpokes(const RadarShape& shape, const RadarShape::Radii& radii);
    void DrawArea(const RadarShape& shape);

    AntiAliasing _antiAliasing;
};

} // namespace mirvel::UI::Brain

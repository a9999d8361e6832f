#pragma once

#include <vector>

#include "games/line_connect/model/weave/Lattice.h"

// A weave-line stage as it is stored.
namespace mirvel::line_connect {

// In COPY a second group of lines mirrors the first upside down. DOUBLE has no rules yet and cannot be played.
enum class WeaveLineLevelMode { NORAML, COPY, DOUBLE };

// Drag the line with these ends, in either order, onto the point.
struct WeaveMove {
    WeaveLine line{};
    int addPoint = 0;
};

struct WeaveLineLevelData {
    WeaveLineLevelMode levelMode = WeaveLineLevelMode::NORAML;
    std::vector<WeaveLine> lstGoalLine; // Of all groups.
    std::vector<WeaveLine> lstInitLine; // Of group 0.
    std::vector<WeaveMove> lstTips;     // A solution.
    std::vector<int> lstGuideMask;      // In a tutorial, the page of the mask for each move.
};

} // namespace mirvel::line_connect

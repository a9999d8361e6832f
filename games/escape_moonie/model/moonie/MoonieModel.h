#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Color.h"
#include "games/escape_moonie/model/moonie/MoonieLevelData.h"

namespace mirvel::moonie {

inline constexpr int FIGURE_TYPES = 5;

// What the entry object loads for the play window.
struct MoonieModel {
    static MoonieModel& inst();

    // Lines of "number,red,green,blue,alpha", one at least for each figure type.
    static Result<std::vector<Color>> ParseColors(std::string_view text);

    MoonieLevelData levelData;
    AudioClip::Ref cilMove;
    std::vector<Color> allColorLattice; // The paint of each figure type.
};

} // namespace mirvel::moonie

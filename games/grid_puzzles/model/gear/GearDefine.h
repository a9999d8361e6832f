#pragma once

#include <array>
#include <string_view>

namespace mirvel::grid_puzzles {

struct GearDefine {
    static constexpr int GEAR_SIZE_COUNT = 9;
    // Diameters as drawn.
    static constexpr std::array<float, GEAR_SIZE_COUNT> LST_GEAR_SIZE{67.2f,  93.6f,  120, 146.4f, 172.8f,
                                                                      199.2f, 225.2f, 252, 278.4f};
    static constexpr float MAX_GEAR_SIZE = 278.4f;
    static constexpr float GEAR_SIDE_SIZE = 14; // The depth of the teeth: the band in which two gears mesh.
    static constexpr float HELP_PLACE_DISTANCE = 20;
    static constexpr float GEAR_ARROW_SPEED = 50;
    static constexpr std::array<std::string_view, 2> LST_GUIDE_LEVEL{"1_1", "1_7"};

    static constexpr const char* SOUND_PLACE = "Sound/Gear/place";
    static constexpr const char* SOUND_LIGHT = "Sound/Gear/light";
    static constexpr const char* EFFECT_COMPLETE = "Prefabs/Gear/Settle_caidai";

    // The rules take every gear to be a little smaller than it is drawn.
    static constexpr float Diameter(int size) { return LST_GEAR_SIZE[size] - 2; }
};

} // namespace mirvel::grid_puzzles

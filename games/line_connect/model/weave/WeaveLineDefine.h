#pragma once

#include <array>
#include <string_view>

namespace mirvel::line_connect {

struct WeaveLineDefine {
    static constexpr int COLUMN_COUNT = 5;
    static constexpr int LINE_COUNT = 5;
    static constexpr int POINT_COUNT = COLUMN_COUNT * LINE_COUNT;
    static constexpr int COLOR_COUNT = 5;
    // Stored moves that one hint unlocks.
    static constexpr int ONCE_TIP_STEP = 3;
    static constexpr int COPY_GROUP_INDEX = 1;

    // The tutorials, by their keys in the packs.
    static constexpr std::array<std::string_view, 3> LST_GUIDE_LEVEL{"1_1", "1_2", "5_1"};
    // By WeaveLineLevelMode.
    static constexpr std::array DIC_LINE_GROUP_COUNT{1, 2, 2};

    static constexpr const char* LINE_SHAKE_EFFECT = "Prefabs/FX/Curve";
    static constexpr const char* SOUND_ADD_POINT = "Sound/WeaveLine/AddPoint";
};

} // namespace mirvel::line_connect

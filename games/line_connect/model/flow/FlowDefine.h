#pragma once

namespace mirvel::line_connect {

struct FlowDefine {
    // The tutorial stage; both count from 1.
    static constexpr int GUIDE_MODE = 1;
    static constexpr int GUIDE_LEVEL = 1;

    // Cells along a square board's longer side, and columns of a hexagonal one.
    static constexpr int MIN_SIZE = 5;
    static constexpr int MAX_SIZE = 9;
    static constexpr int COLOR_COUNT = 16;

    // Filled with the board's width and height.
    static constexpr const char* IMG_RECT_BG = "Textures/Flow/flow_rect_bg_{0}x{1}";
    static constexpr const char* IMG_HEXES_BG = "Textures/Flow/flow_hexes_bg_{0}x{1}";

    // Below "Sound/".
    static constexpr const char* SOUND_LINK_COMPLETE = "Flow/link_complete";
    static constexpr const char* SOUND_CUT_OTHER_LINE = "Flow/cut_other_line";
    static constexpr const char* SOUND_FINISH = "Tangram/finish";
};

} // namespace mirvel::line_connect

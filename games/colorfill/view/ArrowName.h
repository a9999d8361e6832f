#pragma once

namespace mirvel::colorfill {

// The picture of each ArrowType in the package. The four plain arrows are one picture, turned.
struct ArrowName {
    static constexpr const char* UP = "arrow";
    static constexpr const char* DOWN = "arrow";
    static constexpr const char* RIGHT = "arrow";
    static constexpr const char* LEFT = "arrow";
    static constexpr const char* DOWN_LEFT = "down-left";
    static constexpr const char* DOWN_RIGHT = "down-right";
    static constexpr const char* LEFT_DOWN = "left-down";
    static constexpr const char* LEFT_UP = "left-up";
    static constexpr const char* RIGHT_DOWN = "right-down";
    static constexpr const char* RIGHT_UP = "right-up";
    static constexpr const char* UP_LEFT = "up-left";
    static constexpr const char* UP_RIGHT = "up-right";
};

} // namespace mirvel::colorfill

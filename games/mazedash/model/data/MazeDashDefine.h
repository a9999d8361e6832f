#pragma once

#include <array>
#include <deque>
#include <string_view>

// The vocabulary of the swipe maze. Files store the enumerations by number.
namespace mirvel::mazedash {

// Clockwise from the right, so that 90 degrees times the value turns art that heads right.
enum class MazeDashDirection { RIGHT, DOWN, LEFT, UP };

inline constexpr std::array ALL_DIRECTIONS{MazeDashDirection::RIGHT, MazeDashDirection::DOWN, MazeDashDirection::LEFT,
                                           MazeDashDirection::UP};

constexpr float DegreesOf(MazeDashDirection direction) {
    return 90.0f * static_cast<int>(direction);
}

// A stack of swipes whose top, the next swipe, is the front.
using MazeDashAnswer = std::deque<MazeDashDirection>;

enum class MazeDashMapState { CAN_PASS, CANT_PASS };

enum class MazeDashItemEffect { NONE, STOP, DISAPPEAR, CHANGE_DIRECTION, TRANSFER };

enum class MazeDashItemTriggerCondition {
    NONE,
    COLLISION, // A player is about to enter the item's cell.
    THROUGH,   // A player stands on it.
    RELATED_ITEM_ALL_DISAPPEAR,
};

// Bit flags.
enum class MazeDashItemEffectObject : unsigned { PLAYER = 1, SELF = 2, RELATED_ITEM = 4 };

constexpr MazeDashItemEffectObject operator|(MazeDashItemEffectObject a, MazeDashItemEffectObject b) {
    return static_cast<MazeDashItemEffectObject>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// How an item's disappearance is shown.
enum class EffectType { None, UITransition, Partical };

// The ids of the built-in item kinds. The rules go by a kind's effects, never by its id.
enum class MazeDashItemKind { NORMAL_WALL = 1, BREAKABLE_WALL, DIRECTION, TRANSFER, KEY, LOCK };

struct MazeDashDefine {
    // A stuck player is pointed to the reset button below the first count, and to the hint button below the second.
    static constexpr int RESET_GUIDE_COUNT = 3;
    static constexpr int TIP_GUIDE_COUNT = 5;

    static constexpr std::string_view TRANSFER_EFFECT = "tuowei";
    static constexpr std::string_view MAZE_DASH_SOUND = "Sound/MazeDash/";
    static constexpr std::string_view EFFECT_FOLDER = "Prefabs/MazeDash/";
};

} // namespace mirvel::mazedash

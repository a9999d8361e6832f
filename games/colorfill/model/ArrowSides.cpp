/*
 * Looks up the sides that an arrow allows in a table indexed by the arrow's value.
 */
#include "games/colorfill/model/ArrowSides.h"

namespace mirvel::colorfill {

ArrowSides ArrowSides::Of(ArrowType arrow) {
    using enum Side;
    constexpr std::optional<Side> ANY;
    // In the order of ArrowType.
    constexpr std::array<ArrowSides, 12> SIDES{{{ANY, UP},
                                                {ANY, DOWN},
                                                {ANY, RIGHT},
                                                {ANY, LEFT},
                                                {DOWN, LEFT},
                                                {DOWN, RIGHT},
                                                {LEFT, DOWN},
                                                {LEFT, UP},
                                                {RIGHT, DOWN},
                                                {RIGHT, UP},
                                                {UP, LEFT},
                                                {UP, RIGHT}}};
    // An empty name marks a value outside ArrowType, which must not index the table. DOWN_LEFT has
    // the value 4 and yields entry DOWN and exit LEFT; UP has the value 0 and leaves the entry
    // open.
    return EnumName(arrow).empty() ? ArrowSides() : SIDES[ToInt(arrow)];
}

} // namespace mirvel::colorfill

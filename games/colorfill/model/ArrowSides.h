#pragma once

#include <optional>

#include "games/colorfill/model/PointStruct.h"

namespace mirvel::colorfill {

// The sides of its cell through which an arrow lets a path in and out. None leaves the choice to the player.
struct ArrowSides {
    std::optional<Side> entry;
    std::optional<Side> exit;

    // A value that is no ArrowType restricts nothing.
    static ArrowSides Of(ArrowType arrow);
    bool operator==(const ArrowSides&) const = default;
};

} // namespace mirvel::colorfill

#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/grid_puzzles/model/shikaku/ShikakuDefine.h"

namespace mirvel::grid_puzzles {

struct ShikakuGridPosition {
    int line = 0; // From the top.
    int column = 0;

    auto operator<=>(const ShikakuGridPosition&) const = default;
};

using ShikakuPositions = std::vector<ShikakuGridPosition>;

// One of a cell's eight sides: the way to the neighbour, the cell's flag for it and the neighbour's flag back.
struct ShikakuLink {
    int lines;
    int columns;
    int flag;
    int backFlag;

    ShikakuGridPosition From(ShikakuGridPosition at) const { return {at.line + lines, at.column + columns}; }
};

inline constexpr std::array<ShikakuLink, 8> SHIKAKU_LINKS{{
    {-1, 0, ShikakuGridLinkFlag::TOP_LINK, ShikakuGridLinkFlag::BOTTOM_LINK},
    {1, 0, ShikakuGridLinkFlag::BOTTOM_LINK, ShikakuGridLinkFlag::TOP_LINK},
    {0, -1, ShikakuGridLinkFlag::LEFT_LINK, ShikakuGridLinkFlag::RIGHT_LINK},
    {0, 1, ShikakuGridLinkFlag::RIGHT_LINK, ShikakuGridLinkFlag::LEFT_LINK},
    {-1, -1, ShikakuGridLinkFlag::TOP_LEFT_LINK, ShikakuGridLinkFlag::BOTTOM_RIGHT_LINK},
    {-1, 1, ShikakuGridLinkFlag::TOP_RIGHT_LINK, ShikakuGridLinkFlag::BOTTOM_LEFT_LINK},
    {1, -1, ShikakuGridLinkFlag::BOTTOM_LEFT_LINK, ShikakuGridLinkFlag::TOP_RIGHT_LINK},
    {1, 1, ShikakuGridLinkFlag::BOTTOM_RIGHT_LINK, ShikakuGridLinkFlag::TOP_LEFT_LINK},
}};

// Only these join cells into a region.
inline constexpr std::span<const ShikakuLink> STRAIGHT_LINKS{SHIKAKU_LINKS.data(), 4};
inline constexpr int STRAIGHT_LINK_BITS = 15;

} // namespace mirvel::grid_puzzles

/*
 * Maps a direction to its opposite, a board to a text key, and tells whether the red block's run
 * is clear.
 */
#include "games/escape_moonie/model/escape/EscapeTool.h"

#include <algorithm>
#include <array>

namespace mirvel::escape {

EscapeDirection EscapeTool::GetMutexDirection(EscapeDirection direction) {
    using enum EscapeDirection;
    // Indexed by the enum's numeric value, so the two orders must match.
    constexpr std::array OPPOSITES{None, Down, Right, Left, Up};
    return OPPOSITES[ToInt(direction)];
}

std::string EscapeTool::GetMapKey(const MapInfo& mapInfo) {
    return fmt::format("{}", fmt::join(mapInfo, "|"));
}

bool EscapeTool::CanEscape(const MapInfo& mapInfo, int escaperIndex, const EscapeMap& map) {
    const int first = static_cast<int>(std::ranges::find(mapInfo, escaperIndex) - mapInfo.begin());
    const int stride = map.Stride(map.RedBlock().direction);
    // Starts from the lower of the red block's first piece and the exit, so one loop serves both
    // exit sides. The block must be on the board.
    for (int cell = std::min(first, map.mapOut); cell <= std::max(first, map.mapOut); cell += stride) {
        if (mapInfo[cell] != FREE_CELL && mapInfo[cell] != escaperIndex)
            return false;
    }
    return true;
}

} // namespace mirvel::escape

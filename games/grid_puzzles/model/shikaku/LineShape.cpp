/*
 * Compares a painted region with a line shape by walking both at once from an end, turn by turn.
 * MatchesShape tries the ends of the region against the first end of the shape; from there
 * MatchesFrom keeps a queue of paired cells, and a Walk for either side finds the next turns. The
 * matrices must hold straight links only, as other bits would spoil the end test and the
 * comparison.
 */
#include "games/grid_puzzles/model/shikaku/LineShape.h"

#include <bit>
#include <queue>
#include <set>

namespace mirvel::grid_puzzles {
namespace {

// One side of a comparison: a line, and the cells of it that have been paired.
struct Walk {
    const LinkMatrix& links;
    std::set<ShikakuGridPosition> visited;

    // The next turn straight ahead; none at the end of the line or at a visited cell.
    std::optional<ShikakuGridPosition> SearchGrid(ShikakuGridPosition at, const ShikakuLink& ahead) const {
        while (LinksAt(links, at) & ahead.flag) {
            at = ahead.From(at);
            if (visited.contains(at))
                break;
            // Any link to the side makes this a turn. A cell with only the two straight links is
            // passed over, which is why arms of different length still match.
            if (LinksAt(links, at) & ~(ahead.flag | ahead.backFlag))
                return at;
        }
        return std::nullopt;
    }
};

// Three cells of a 2 x 2 block are a turn, and the fourth closes it.
bool HasSquare(const LinkMatrix& region) {
    constexpr int DOWN_RIGHT = ShikakuGridLinkFlag::BOTTOM_LINK | ShikakuGridLinkFlag::RIGHT_LINK;
    for (int line = 0; line < std::ssize(region); ++line) {
        for (int column = 0; column < std::ssize(region[line]); ++column) {
            if ((region[line][column] & DOWN_RIGHT) == DOWN_RIGHT && LinksAt(region, {line + 1, column + 1}) != 0)
                return true;
        }
    }
    return false;
}

bool MatchesFrom(ShikakuGridPosition end, const LinkMatrix& region, const ShikakuShapeData& shape,
                 const ShikakuTargetGridData& target) {
    Walk inShape{shape.lstGridData};
    Walk inGame{region};
    std::queue<std::pair<ShikakuGridPosition, ShikakuGridPosition>> pending;
    // The shape must have an end to start from.
    for (pending.emplace(EndsOf(shape.lstGridData).front(), end); !pending.empty(); pending.pop()) {
        const auto [posInShape, posInGame] = pending.front();
        // In the header's picture both upper ends hold 2 and both corners 1 + 8 = 9, while a start
        // at the region's right end holds 4 and fails.
        if (LinksAt(shape.lstGridData, posInShape) != LinksAt(region, posInGame))
            return false;
        if (target.targetGridPos && (posInShape == *target.targetGridPos) != (posInGame == target.gridPos))
            return false;
        // Marked cells stop later searches, so a walk does not go back along the arm it came by.
        inShape.visited.insert(posInShape);
        inGame.visited.insert(posInGame);
        for (const ShikakuLink& link : STRAIGHT_LINKS) {
            const auto shapeTurn = inShape.SearchGrid(posInShape, link);
            const auto gameTurn = inGame.SearchGrid(posInGame, link);
            if (shapeTurn.has_value() != gameTurn.has_value())
                return false;
            if (shapeTurn)
                pending.emplace(*shapeTurn, *gameTurn);
        }
    }
    return true;
}

} // namespace

int LinksAt(const LinkMatrix& matrix, ShikakuGridPosition at) {
    const bool inside =
        at.line >= 0 && at.line < std::ssize(matrix) && at.column >= 0 && at.column < std::ssize(matrix[at.line]);
    return inside ? matrix[at.line][at.column] : 0;
}

ShikakuPositions EndsOf(const LinkMatrix& matrix) {
    ShikakuPositions ends;
    for (int line = 0; line < std::ssize(matrix); ++line) {
        for (int column = 0; column < std::ssize(matrix[line]); ++column) {
            // A cell without links is no end, so a region of one cell has none and matches no
            // shape.
            if (std::has_single_bit(static_cast<unsigned>(matrix[line][column])))
                ends.push_back({line, column});
        }
    }
    return ends;
}

bool MatchesShape(const LinkMatrix& region, const ShikakuShapeData& shape, const ShikakuTargetGridData& target) {
    return !HasSquare(region) && std::ranges::any_of(EndsOf(region), [&](ShikakuGridPosition end) {
        return MatchesFrom(end, region, shape, target);
    });
}

} // namespace mirvel::grid_puzzles

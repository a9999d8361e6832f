/*
 * Builds the houses and their cell lists as compile-time tables, both addressed through Slot.
 * Lookups return spans into these constants, so callers may keep them.
 */
#include "games/sudoku/model/board/House.h"

namespace mirvel::sudoku {
namespace {

constexpr int HOUSE_COUNT = PLACE * static_cast<int>(HOUSE_KINDS.size());

// Relies on the HouseKind values counting from 0 in the order of HOUSE_KINDS. Column 4 gets slot 2
// * 9 + 4 - 1 = 21.
constexpr int Slot(House house) {
    return static_cast<int>(house.kind) * PLACE + house.number - 1;
}

constexpr auto HOUSES = [] {
    std::array<House, HOUSE_COUNT> houses;
    for (const HouseKind kind : HOUSE_KINDS)
        for (int number = 1; number <= PLACE; ++number)
            houses[Slot({kind, number})] = {kind, number};
    return houses;
}();

constexpr auto HOUSE_CELLS = [] {
    std::array<std::array<int, PLACE>, HOUSE_COUNT> cells{};
    std::array<int, HOUSE_COUNT> filled{};
    // Ascending cells append to each list in turn, which gives the index order that callers
    // expect.
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        for (const HouseKind kind : HOUSE_KINDS) {
            const int slot = Slot(House::Of(kind, cell));
            cells[slot][filled[slot]++] = cell;
        }
    }
    return cells;
}();

} // namespace

std::span<const House> House::All() {
    return HOUSES;
}

std::span<const House> House::AllOf(HouseKind kind) {
    return All().subspan(Slot({kind, 1}), PLACE);
}

std::span<const int> House::cells() const {
    // Must come before Slot, where row 0 would land on slot 8, which is block 9.
    if (number < 1 || number > PLACE)
        return {};
    return HOUSE_CELLS[Slot(*this)];
}

} // namespace mirvel::sudoku

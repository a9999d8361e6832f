/*
 * Fills a board with holes and pegs, hides one peg and lets the others jump. A press notes the
 * cell of the grabbed peg, and the release tries all directions around it. Pegs never change
 * cells: a jump hides two and shows a third, so `_arrObject` keeps its order, column by column,
 * and an inactive peg means a free hole.
 */
#include "teaser/components/boards/Test.h"

#include <fmt/format.h>

namespace mirvel::teaser {
namespace {

constexpr int MOST_ROWS = 10; // A name has one digit for the row.
constexpr float HOLE_REACH = 0.5f;

} // namespace

void Test::OnStart() {
    if (Require(_objectDone && _base && _maxValue > 1 && _maxValue <= MOST_ROWS, "a peg, a hole and 2 to 10 rows"))
        CreateMap();
}

void Test::CreateMap() {
    for (int column = 0; column < _maxValue - 1; ++column) {
        for (int row = 0; row < _maxValue; ++row) {
            _base->Instantiate(&object()).SetPosition(HoleAt({column, row}));
            SceneObject& peg = *_arrObject.emplace_back(&_objectDone->Instantiate(&object()));
            peg.name = fmt::format("{}{}", column, row);
            peg.SetPosition(HoleAt({column, row}));
        }
    }
    // Frees the first hole, without which no jump would be possible: with 5 rows it is column 3,
    // row 0.
    PegAt({_maxValue - 2, 0})->SetActive(false);
}

SceneObject* Test::PegAt(IVec2 cell) const {
    const bool inside = cell.x >= 0 && cell.x < _maxValue - 1 && cell.y >= 0 && cell.y < _maxValue;
    // With 5 rows, column 2 and row 3 give index 13. DetectPosInArr reverses this: 13 / 5 is 2 and
    // 13 % 5 is 3.
    return inside ? _arrObject[cell.x * _maxValue + cell.y].get() : nullptr;
}

void Test::Step() {
    if (Input::pointerPressed() && game()._curentObject)
        DetectPosInArr(*game()._curentObject);
    if (Input::pointerReleased() && _temPosArrElement)
        Process_1();
}

void Test::DetectPosInArr(const SceneObject& peg) {
    for (int index = 0; index < std::ssize(_arrObject); ++index) {
        if (_arrObject[index]->name == peg.name)
            _temPosArrElement = {index / _maxValue, index % _maxValue};
    }
}

void Test::Process_1() {
    // Emptied at once, so a later release does nothing until another peg is pressed.
    const IVec2 from = *std::exchange(_temPosArrElement, std::nullopt);
    // Targets lie two cells apart and the drop must be within 0.5 of one, so at most one direction
    // succeeds. The zero step fails, as a peg's own cell is either occupied or too far from the
    // drop.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            TryJump(from, {dx, dy}, PegAt(from)->position());
    }
    // Needed after a jump too: the hidden peg must be back at its own hole when a later jump shows
    // it again.
    PegAt(from)->SetPosition(HoleAt(from));
}

void Test::TryJump(IVec2 from, IVec2 step, Vec2 dropped) {
    const IVec2 to = from + 2 * step;
    // The order matters. Once the target is known to be on the board, the cell halfway to it is as
    // well, so its peg can be used without a null check.
    if (!PegAt(to) || PegAt(to)->activeSelf() || glm::distance(dropped, HoleAt(to)) > HOLE_REACH ||
        !PegAt(from + step)->activeSelf())
        return;
    // From column 1 to column 3, for example, this hides the pegs in columns 1 and 2 and shows the
    // one in column 3.
    PegAt(from)->SetActive(false);
    PegAt(from + step)->SetActive(false);
    PegAt(to)->SetActive(true);
}

} // namespace mirvel::teaser
